/*
 * Tests the gimmicks that move characters and the one that changes the camera, from their plain
 * geometry up to templates loaded from the sample assets. Instance and ModelWith build small
 * templates and records, and a setting passes the record's sizes to its collider and its gimmick
 * object. A pull keeps the characters inside its trigger as targets and decides separately, by
 * angle, which of them it drags. The sequence event takes such a pull from the map's pool on Begin
 * and returns it on End.
 */
#include "ingame/gimmicks/hazards/ForceMoveGimmicks.h"
#include "actors/character/Character.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/SampleMap.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// An instance of a template of these members.
Handle<SceneObject> Instance(const std::string& name, const std::string& members) {
    Resources::Add(name + ".json", "{" + members + "}");
    return Instantiate(Resources::Load<SceneObject>(name));
}

// Only Param is filled in, since the settings tested with it read their sizes and names from that
// JSON text.
Ptr<GimmickModel> ModelWith(const std::string& param) {
    const auto model = Make<GimmickModel>();
    model->Param = param;
    return model;
}

TEST(ForceMovePosition, DragsWithinItsSectorOnly) {
    // IsInSector takes the cosine of half the sector, not an angle: a range of 90 degrees reaches
    // 45 to each side, so cos 45 is passed.
    const float halfRightAngle = std::cos(45 * Math::DEG_TO_RAD);
    const struct {
        float degrees;
        bool hit;
    } CASES[] = {{0, true}, {30, true}, {44, true}, {46, false}, {90, false}, {180, false}, {-44, true}};
    for (const auto& test : CASES) {
        // Each offset is 3 units long on the ground, turned about the up axis by the row's degrees
        // and then raised by half a unit. The rows at 44 and 46 lie on either side of the limit,
        // and -44 shows that the other side counts alike.
        const Vector3 offset = Quaternion::Euler(0, test.degrees, 0) * Vector3::Forward() * 3 + Vector3::Up() * 0.5f;
        EXPECT_EQ(ForceMovePosGimmickObject::IsInSector(offset, Vector3::Forward(), halfRightAngle), test.hit)
            << test.degrees;
    }
}

TEST(ForceMovePosition, AHitAngleOfNoneDragsEveryTargetEachKeptOnce) {
    const Handle<ForceMovePosGimmickObject> pull =
        SceneObject::Create("Pull")->AddComponent<ForceMovePosGimmickObject>();
    // The third argument is the range, which becomes the local scale, and the fourth is the hit
    // angle. An angle of 0 means no limit, so even a character straight behind, at 180 degrees, is
    // hit.
    pull->InitializeOnCenterMode({0, 0, 2}, 5, 4, 0);
    EXPECT_EQ(pull->GetTransform()->LocalScale(), Vector3::One() * 4) << "the trigger grows with the range";
    const Handle<Character> behind = SceneObject::Create("Behind")->AddComponent<Character>();
    behind->GetTransform()->SetPosition({0, 0, -3});
    EXPECT_TRUE(pull->IsHit(*behind));

    pull->InitializeOnCenterMode({0, 0, 2}, 5, 4, 90);
    EXPECT_FALSE(pull->IsHit(*behind)) << "with 90 degrees only what lies within 45 of ahead";

    // The character is kept as a target although IsHit has just refused it, because the list
    // records who is inside the trigger and the angle is judged apart from it. Entering twice
    // keeps one entry, and a single exit removes it, so entries are not counted.
    pull->BeginInteraction(behind, false);
    pull->BeginInteraction(behind, false);
    EXPECT_EQ(pull->Targets().size(), 1u);
    pull->EndInteraction(behind, false);
    EXPECT_TRUE(pull->Targets().empty());
}

TEST(ForceMovePosition, StepsTowardsTheGoalAndLandsOnItWhenNearer) {
    // The goal is z = 10. From z = 9.5 a step of 1 would pass it, so the move is cut to 0.5, and
    // at the goal itself it is zero. From (3, 0, 6) the distance is 5, less than the step of 10,
    // so the whole offset (-3, 0, 4) is taken.
    const struct {
        Vector3 position;
        float step;
        Vector3 moved;
    } CASES[] = {
        {{0, 0, 0}, 1, {0, 0, 1}},
        {{0, 0, 9.5f}, 1, {0, 0, 0.5f}},
        {{0, 0, 10}, 1, {0, 0, 0}},
        {{3, 0, 6}, 10, {-3, 0, 4}},
    };
    for (const auto& test : CASES) {
        const Vector3 moved = ForceMovePosGimmickObject::CenterStep({0, 0, 10}, test.position, test.step);
        EXPECT_NEAR((moved - test.moved).Magnitude(), 0, 1e-5f) << test.position.z;
    }
}

TEST(ForceMove, SizesItsBoxAndMovesOneCharacterAtATime) {
    const Handle<SceneObject> gimmick = Instance("ForceMove", R"("BoxCollider": {"isTrigger": true},
        "ForceMoveGimmickObject": {}, "ForceMoveGimmickSetting": {"m_ForceMoveGimmickObject": "#", "m_BoxCollider": "#"})");
    const Handle<BoxCollider> box = gimmick->GetComponent<BoxCollider>();
    const Handle<ForceMoveGimmickObject> object = gimmick->GetComponent<ForceMoveGimmickObject>();
    const Handle<ForceMoveGimmickSetting> setting = gimmick->GetComponent<ForceMoveGimmickSetting>();
    setting->SetGimmickModel(
        ModelWith(R"({"ColliderSize": {"x": 4, "y": 3, "z": 2}, "MovePosition": {"x": 0, "y": 0, "z": 20}})"));
    EXPECT_EQ(box->Size(), Vector3(4, 3, 2));
    // The centre is raised by half the height, 3 / 2 = 1.5, so the box stands on the gimmick's
    // origin and does not reach below it.
    EXPECT_EQ(box->Center(), Vector3(0, 1.5f, 0));

    const Handle<Character> first = SceneObject::Create("First")->AddComponent<Character>();
    const Handle<Character> second = SceneObject::Create("Second")->AddComponent<Character>();
    object->BeginInteraction(first, false);
    // The second character enters while the first is still being moved and must not take its
    // place.
    object->BeginInteraction(second, false);
    EXPECT_EQ(object->MoveCharacter(), first);
}

TEST(ChangeCamera, TakesASettingFromTheHomeFolderWhenTheFolderLacksItAndSaysWhichPathFailed) {
    const Handle<ResourceManager> assets = StartAssets();
    // The rows cover a setting in the first folder, one found only in the home folder, one that is
    // in neither, and two names with a path in them, which are refused before any loading.
    const struct {
        std::string name;
        bool found;
        bool refused = false;
    } CASES[] = {{"Default", true},
                 {"Home", true},
                 {"NoSuchSetting", false},
                 // Names from the server stay inside the folder, even those that would be found.
                 {"BossCamera/Battle_DefaultBoss", false, true},
                 {"../FollowCameraSettings/Default", false, true}};
    for (const auto& test : CASES) {
        const Handle<SceneObject> gimmick = Instance("ChangeCamera", R"("SphereCollider": {"isTrigger": true},
            "ChangeCameraGimmickObject": {}, "ChangeCameraGimmickSetting": {"m_GimmickObject": "#", "m_SphereCollider": "#"})");
        const Handle<SphereCollider> sphere = gimmick->GetComponent<SphereCollider>();
        const Handle<ChangeCameraGimmickObject> object = gimmick->GetComponent<ChangeCameraGimmickObject>();
        const Handle<ChangeCameraGimmickSetting> setting = gimmick->GetComponent<ChangeCameraGimmickSetting>();
        setting->SetGimmickModel(ModelWith(R"({"CameraSettingName": ")" + test.name + R"(", "Radius": 6})"));
        EXPECT_EQ(sphere->Radius(), 6);
        // The error is announced after the record is set and before the interaction begins,
        // because the setting is looked up when the interaction starts. A refused name and a
        // missing asset give different messages, and the second one contains the path that was
        // tried.
        if (test.refused)
            ExpectError("A camera change names no camera setting that can be loaded: " + test.name);
        else if (!test.found)
            ExpectError("カメラ設定をロード出来ませんでした。パスを確認してください → "
                        "CameraSettings/FollowCameraSettings/NoSuchSetting");
        object->BeginInteraction(nullptr, false);
        EXPECT_EQ(static_cast<bool>(object->ChangeCameraSetting()), test.found) << test.name;
        object->EndInteraction(nullptr, false);
    }
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(ForceMoveAndChangeCamera, ArePlacedFromTheirTemplatesWithTheirRecordsSizes) {
    const Handle<ResourceManager> assets = StartAssets();
    const Handle<MapManager> manager = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    // Creates a gimmick through the map's controller and returns its setting, or an empty handle
    // if the callback brought none, which is why the callers assert on it. The id is the type's
    // value plus 100, so the two gimmicks placed here differ.
    const auto place = [&](GimmickType type, const std::string& param) {
        const auto record = Make<GimmickModel>();
        record->GimmickId = static_cast<uint64_t>(type) + 100;
        record->GimmickType = type;
        record->Param = param;
        Handle<GimmickSetting> placed;
        // The callback writes to the local variable above, so the routine has to finish before the
        // lambda returns.
        const RoutineHandle placing = manager->StartRoutine(manager->GetGimmickController()->AddCreateGimmick(
            record, {[&](Handle<GimmickSetting> setting) { placed = std::move(setting); }}));
        EXPECT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
        return placed;
    };
    // Only x is given for the move position, while the collider has all three sizes, which are the
    // ones checked.
    const Handle<GimmickSetting> box =
        place(GimmickType::ForceMove, R"({"ColliderSize": {"x": 6, "y": 2, "z": 4}, "MovePosition": {"x": 1}})");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetComponent<BoxCollider>()->Size(), Vector3(6, 2, 4));
    const Handle<GimmickSetting> sphere =
        place(GimmickType::ChangeCamera, R"({"CameraSettingName": "Home", "Radius": 9})");
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->GetComponent<SphereCollider>()->Radius(), 9);
}

TEST(ForceMovePositionEvent, HangsAPullBeforeItsOwnerInCentreModeForItsLengthAndHandsItBack) {
    const Handle<MapManager> map = StartSampleMap();
    ASSERT_TRUE(map->Initialized());
    Resources::Add("Pull.json",
                   R"({"ForceMovePosGimmickObject": {}, "SphereCollider": {"radius": 1, "isTrigger": true}})");
    const Ptr<DynamicGimmickController>& gimmicks = map->GetDynamicGimmickController();
    // The pool needs its prefab before the event begins, since Begin takes a pull from it without
    // loading anything.
    gimmicks->SetGimmickPrefab(DynamicGimmickType::ForceMove, Resources::Load<SceneObject>("Pull"));

    const Handle<Character> owner = SceneObject::Create("Boss")->AddComponent<Character>();
    owner->InitFields();
    owner->GetTransform()->SetPosition({10, 0, 0});
    // A turn of 90 degrees about the up axis makes the owner face +x. The collider offset (0, 1,
    // 2) then becomes (2, 1, 0), and added to (10, 0, 0) it puts the pull at (12, 1, 0).
    owner->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    const Ptr<SequencePlayer>& sequence = owner->GetSequencePlayer();
    sequence->Initialize(owner);
    // The event gets only the containers on Begin, so the owner has to be stored under this name
    // for the event to find it.
    sequence->SetObject(SequenceObjectName::Character(), Value(owner));

    const auto event = Make<ForceMovePosGimmickExclusiveEvent>();
    event->SetMoveSpeed(4);
    event->SetHitAngleRange(90);
    event->SetHitDistanceRange(3);
    event->SetHitColliderOffset({0, 1, 2});
    event->SetForceMoveOffset({0, 0, 1});
    EXPECT_TRUE(event->HasRequiredAsset());
    const auto loader = Make<SequenceEventAssetLoader>();
    // In this step the event only notes which kind of gimmick it needs; the prefab used below is
    // the one set by hand above.
    event->LoadAsset(*loader, nullptr);
    EXPECT_EQ(loader->DynamicGimmickTypes(), std::vector<DynamicGimmickType>{DynamicGimmickType::ForceMove});

    SequenceEvent& played = *event;
    played.Begin(sequence->ObjectContainer(), sequence->ModuleContainer(), 0);
    ASSERT_EQ(gimmicks->GetGimmickCount(DynamicGimmickType::ForceMove), 1);
    const auto pull = gimmicks->GetGimmickObjects(DynamicGimmickType::ForceMove)[0].Cast<ForceMovePosGimmickObject>();
    ASSERT_TRUE(pull);
    EXPECT_EQ(pull->GetTransform()->Parent(), owner->GetTransform());
    EXPECT_TRUE(IsNear(pull->GetTransform()->Position(), {12, 1, 0})) << "the offset turns with the owner";
    EXPECT_EQ(pull->GetTransform()->LocalScale(), Vector3::One() * 3);
    const Handle<Character> ahead = SceneObject::Create("Ahead")->AddComponent<Character>();
    // Seen from the pull at (12, 1, 0), this character is 4 units along the owner's facing, at 0
    // degrees. The other one is 4 units along z, at 90 degrees, and so outside the 45 allowed.
    // Both enter the trigger, so the angle alone tells them apart.
    ahead->GetTransform()->SetPosition({16, 1, 0});
    const Handle<Character> aside = SceneObject::Create("Aside")->AddComponent<Character>();
    aside->GetTransform()->SetPosition({12, 1, 4});
    pull->BeginInteraction(ahead, false);
    pull->BeginInteraction(aside, false);
    RunFrames(1);
    EXPECT_TRUE(pull->IsHit(*ahead));
    EXPECT_FALSE(pull->IsHit(*aside)) << "90 degrees: only what lies within 45 of the owner's facing";
    bool stored = false;
    // The flag reports whether the container holds a value under the name. Begin must have stored
    // the pull there, and End must take it out again so that later events do not find a pull that
    // is back in the pool.
    sequence->ObjectContainer()->GetReferenceValue(ForceMovePosGimmickExclusiveEvent::ObjectName::Gimmick(), stored);
    EXPECT_TRUE(stored);

    played.End(sequence->ObjectContainer(), sequence->ModuleContainer());
    EXPECT_EQ(gimmicks->GetGimmickCount(DynamicGimmickType::ForceMove), 0) << "back in the pool";
    // The pull must also be detached from its owner, or it would go on moving with the owner while
    // it lies in the pool.
    EXPECT_FALSE(pull->GetTransform()->Parent() == owner->GetTransform());
    sequence->ObjectContainer()->GetReferenceValue(ForceMovePosGimmickExclusiveEvent::ObjectName::Gimmick(), stored);
    EXPECT_FALSE(stored);
}

TEST(ForceMovePositionEvent, TheSamplePullTemplateLoadsIntoThePoolWithItsTrigger) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto gimmicks = Make<DynamicGimmickController>();
    // The controller stands alone here without a map, so the resource manager runs its loading
    // routine. Loading takes frames, and Set has to wait until the asset is reported as loaded.
    assets->StartRoutine(gimmicks->LoadDynamicGimmick(DynamicGimmickType::ForceMove));
    ASSERT_TRUE(RunUntil([&] { return gimmicks->IsLoadedGimmickAsset(DynamicGimmickType::ForceMove); }));
    const Handle<DynamicGimmickObject> pull =
        gimmicks->Set(DynamicGimmickType::ForceMove, {}, Quaternion::Identity(), nullptr);
    // The pool returns the base type, so the cast proves that the sample template carries the pull
    // component. The trigger is checked too, since without one no character would be reported as
    // entering.
    ASSERT_TRUE(pull.Cast<ForceMovePosGimmickObject>());
    const Handle<SphereCollider> trigger = pull->GetSceneObject()->GetComponent<SphereCollider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->IsTrigger());
}

} // namespace
} // namespace Velk
