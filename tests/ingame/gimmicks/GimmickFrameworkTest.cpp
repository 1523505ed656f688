/*
 * Checks gimmicks from their records to their use by a player. The first tests take the parts that
 * need no map: ids, parameter text, area transforms and template names. The fixture then serves
 * templates from memory, registers records in the controller's table and runs the placing routine
 * on the map manager until it ends. Placed objects are found again through the controller and
 * tested for locks, reach, facing, the camera and queued commands.
 */
#include "actors/character/Character.h"
#include "assets/bundles/methods/HotReloading.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickParamText.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "ingame/map/MapManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

// An id is put together from decimal fields. Map 10100000001 and number 2 give 10100000001
// followed by 000002. Quest 900001102, 1 and 101005 give 900001102, then 01, then 101005. The
// local id is the last six digits, so 101005 comes back without the 01. The results need 64 bits.
TEST(GimmickIds, FollowTheMapAndQuestSchemes) {
    EXPECT_EQ(GimmickSetting::GetGimmickID(0, 0), 0u);
    EXPECT_EQ(GimmickSetting::GetGimmickID(10100000001, 2), 10100000001000002u);
    EXPECT_EQ(GimmickSetting::GetQuestGimmickID(900001102, 1, 101005), 90000110201101005u);
    EXPECT_EQ(GimmickSetting::GetLocalID(90000110201101005u), 101005u);
}

TEST(GimmickSettings, KeepTheFirstThreePositiveEffectIdsAndTheirParameters) {
    struct Case {
        std::vector<int32_t> ids;
        std::array<int32_t, 3> kept;
    };
    // In the first case 0 and -1 are skipped, 7, 9 and 4 fill the three places and 5 finds none
    // left. Shorter lists leave zeros in the remaining places.
    const Case cases[] = {{{0, 7, -1, 9, 4, 5}, {7, 9, 4}}, {{}, {0, 0, 0}}, {{3}, {3, 0, 0}}};
    for (const Case& test : cases) {
        const Handle<PositionNodeGimmickSetting> setting =
            SceneObject::Create()->AddComponent<PositionNodeGimmickSetting>();
        const auto model = Make<GimmickModel>();
        model->GimmickId = 42;
        model->AdditionalEffectIds = WireArray<int32_t>(test.ids);
        // The text also names a key without a matching field, which must not keep the other two
        // from being read.
        model->Param = R"({"GroupType": 102, "No": 2, "Unknown": 1})";
        setting->SetGimmickModel(model);
        EXPECT_EQ((std::array{setting->AdditionalEffectId1(), setting->AdditionalEffectId2(),
                              setting->AdditionalEffectId3()}),
                  test.kept);
        EXPECT_EQ(setting->Param()->GroupType, PositionNodeGroup::ArrivalPerformance);
        EXPECT_EQ(setting->Param()->No, 2);
        EXPECT_EQ(setting->GimmickType(), GimmickType::PositionNode);
    }
}

TEST(GimmickSettings, KeepTheirDefaultsForAParameterThatIsNoJson) {
    const Handle<PositionNodeGimmickSetting> setting =
        SceneObject::Create()->AddComponent<PositionNodeGimmickSetting>();
    const auto model = Make<GimmickModel>();
    model->Param = "{not json";
    setting->SetGimmickModel(model);
    // The parameter object exists even though its text could not be parsed, so callers may read
    // its defaults.
    EXPECT_EQ(setting->Param()->No, 0);
}

TEST(GimmickSettings, ReadTheirRecordsTextAsItStandsNowAndOverwriteOnlyTheKeysItNames) {
    const auto record = Make<GimmickModel>();
    // Starts from a fresh parameter on every call and seeds only the map id. A result of 7
    // therefore means that the text left MapId alone, and a WarpId of 0 means that nothing was
    // carried over from an earlier text.
    const auto read = [&](uint64_t mapId = 0) {
        WarpGimmickParamModel param;
        param.MapId = mapId;
        OverwriteGimmickParam(param, *record);
        return std::pair{param.MapId, param.WarpId};
    };
    record->Param = R"({"MapId": 20100000001, "WarpId": 3})";
    EXPECT_EQ(read(), std::pair(uint64_t{20100000001}, 3));
    EXPECT_EQ(read(), std::pair(uint64_t{20100000001}, 3)) << "read again";
    record->Param = R"({"WarpId": 5})";
    EXPECT_EQ(read(7), std::pair(uint64_t{7}, 5)) << "a new text is read, and a key it does not name stays";
    // The text before this one set WarpId to 5, so the 0 expected here also shows that no older
    // parse is reused once the text changes.
    record->Param = "  ";
    EXPECT_EQ(read(7), std::pair(uint64_t{7}, 0)) << "blank text names nothing";
    record->Param = "{not json";
    EXPECT_EQ(read(7), std::pair(uint64_t{7}, 0)) << "nor does text that is not JSON";
}

// Turning (1, 2, 3) by 270 degrees about y gives (-3, 2, 1), since x takes -z and z takes x.
// Adding the area's (10, 0, 20) gives (7, 2, 21). The angles are simply added, 180 + 270 = 450,
// and not wrapped to 90.
TEST(GimmickRecords, TurnByTheirAreaExactlyAndKeepTheAngleUnreduced) {
    const auto model = Make<GimmickModel>();
    model->RelativePosition = {1, 2, 3};
    model->RelativeRotation = {0, 180, 0};
    GimmickModelExtensions::UpdateAreaTransform(*model, {10, 0, 20}, 270);
    EXPECT_EQ(model->Position(), Vector3(7, 2, 21));
    EXPECT_EQ(model->Rotation(), Vector3(0, 450, 0));
}

TEST(GimmickTemplates, AreNamedByKindOrByTheirParameter) {
    // Leaves the parameter blank unless one is given. That is why Obstacle appears twice below:
    // with an AssetName it takes that name, and without one it has none.
    const auto named = [](GimmickType type, std::string param = "") {
        const auto model = Make<GimmickModel>();
        model->GimmickType = type;
        model->Param = std::move(param);
        return GimmickController::GetGimmickAssetName(*model);
    };
    EXPECT_EQ(named(GimmickType::PickUp), "PickupGimmick");
    EXPECT_EQ(named(GimmickType::Warp), "WarpGimmick");
    EXPECT_EQ(named(GimmickType::Obstacle, R"({"AssetName": "Rock01"})"), "Rock01");
    for (const GimmickType none :
         {GimmickType::Breakable, GimmickType::StartPoint, GimmickType::RandomTreasureBox, GimmickType::RandomEgg,
          GimmickType::RandomPickUp, GimmickType::Obstacle, static_cast<GimmickType>(11)})
        EXPECT_EQ(named(none), "") << static_cast<int>(none);
}

/// A tappable object for the interaction rules.
class Tappable final : public ActionableGimmickObject {
public:
    void ExecuteAction(const Handle<Character>&) override { ++actions; }
    std::string GetActionName() const override { return {}; }
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::CollectPickup; }
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }

    // Counts of the calls received, so that tests can tell one call from repeated ones.
    int actions = 0;
    int pauses = 0;
    int resumes = 0;
};

VELK_REGISTER(Tappable) {}

/// Serves the position node's template as a tappable one.
struct TemplateProxy final : Object, AssetBundles::IBundleRequestProxy {
    bool IsAvailable() const override { return true; }
    // Answers two bundle names and returns null for the rest. Only the position node's template is
    // counted, so requests tells how often that one was loaded.
    Ptr<IFuture<Bytes>> RequestBundle(const std::string& name) override {
        if (name == "map/gimmick/bare") {
            // This template has an interactive object but no gimmick setting, which is the case
            // the controller has to refuse.
            const std::string text = R"({"Tappable": {}})";
            return Future<Bytes>::FromValue(
                BundleArchive::Pack(name, {{"bare.json", Bytes(text.begin(), text.end())}}));
        }
        if (name != "map/gimmick/positionnode")
            return nullptr;
        ++requests;
        const std::string text = R"({"PositionNodeGimmickSetting": {}, "Tappable": {}})";
        return Future<Bytes>::FromValue(
            BundleArchive::Pack(name, {{"positionnode.json", Bytes(text.begin(), text.end())}}));
    }
    std::vector<std::string> GetDirtyBundles() override { return {}; }

    int requests = 0;
};

struct Gimmicks : testing::Test {
    // The members are initialised before this body runs, so the asset system has already started
    // when the proxy is set.
    Gimmicks() { AssetBundles::BundleRequestProxyHolder::Set(proxy); }

    // Builds a position node record whose number goes into the parameter text: for no = 2 the text
    // is {"GroupType": 200, "No": 2}. The position defaults to the origin, which the reach and
    // camera tests rely on.
    Ptr<GimmickModel> Node(uint64_t id, int32_t no, Vector3 position = {}) {
        const auto model = Make<GimmickModel>();
        model->GimmickId = id;
        model->GimmickType = GimmickType::PositionNode;
        model->RelativePosition = position;
        model->Param = R"({"GroupType": 200, "No": )" + std::to_string(no) + "}";
        return model;
    }

    // Registers the records first, because the routine places what the table holds, then runs
    // frames until it ends. A failed assertion here leaves only this helper, and the calling test
    // goes on.
    void Place(std::vector<Ptr<GimmickModel>> records) {
        gimmicks->UpdateGimmickTable(records);
        const RoutineHandle placing = manager->StartRoutine(gimmicks->CreateGimmickByRegisteredModels());
        ASSERT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
    }

    Ptr<TemplateProxy> proxy = Make<TemplateProxy>();
    Handle<ResourceManager> assets = StartAssets();
    Handle<MapManager> manager = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    // Taken from the manager, so it has to be declared after it.
    Ptr<GimmickController> gimmicks = manager->GetGimmickController();
};

TEST_F(Gimmicks, SkipTemplatesWithoutASettingNamesThatLeaveTheirFolderAndKindsWithoutATemplate) {
    const auto named = [](uint64_t id, GimmickType type, const std::string& param) {
        const auto model = Make<GimmickModel>();
        model->GimmickId = id;
        model->GimmickType = type;
        model->Param = param;
        return model;
    };
    // The errors are announced before Place, which raises them. One is for the template without a
    // setting and three are for the paths; the record of a kind without a template is skipped with
    // no error announced.
    ExpectError("The gimmick template bare has no gimmick setting, and is not placed");
    for (const char* path : {"../positionnode", "sub/positionnode", "sub\\positionnode"})
        ExpectError(std::string("A gimmick names no template that can be loaded: ") + path);
    Place({named(1, GimmickType::RecoveryObject, R"({"AssetName": "bare"})"),
           named(2, GimmickType::RecoveryObject, R"({"AssetName": "../positionnode"})"),
           named(3, GimmickType::RecoveryObject, R"({"AssetName": "sub/positionnode"})"),
           named(4, GimmickType::RecoveryObject, R"({"AssetName": "sub\\positionnode"})"),
           named(5, static_cast<GimmickType>(11), "{}"), Node(6, 1)});
    // Stops the test on a wrong size, because front() on an empty list is undefined.
    ASSERT_EQ(gimmicks->GimmickSettingList().size(), 1u);
    EXPECT_EQ(gimmicks->GimmickSettingList().front()->Id(), 6u);
    EXPECT_EQ(proxy->requests, 1) << "no name that leaves the folder reaches a request";
    // The rejected copy is looked for only after a frame, which gives its destruction time to take
    // effect.
    RunFrames(1);
    EXPECT_EQ(World::FindComponents<Tappable>(Inactive::Include).size(), 1u) << "the copy without a setting is gone";
}

TEST_F(Gimmicks, ArePlacedFromTheirTemplatesAndFoundByIdKindAndNode) {
    const auto start = Make<GimmickModel>();
    start->GimmickId = 9;
    start->GimmickType = GimmickType::StartPoint;
    // Four records give three gimmicks, since a start point has no template. Nodes 2 and 3 share
    // the number 2, so the lookup by number below has two candidates and must take the later one.
    Place({Node(1, 1, {1, 0, 2}), start, Node(2, 2), Node(3, 2)});

    EXPECT_EQ(gimmicks->GimmickSettingList().size(), 3u);
    EXPECT_FALSE(gimmicks->GetGimmickSetting(0));
    EXPECT_EQ(gimmicks->GetGimmickSetting(1)->GetTransform()->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(gimmicks->GetPositionNode(PositionNodeGroup::HomeNpc, 2)->Id(), 3u) << "the latest placed";
    EXPECT_EQ(gimmicks->GetGimmickSettings(GimmickType::PositionNode).size(), 3u);
    EXPECT_EQ(gimmicks->InteractiveObjectList().size(), 3u);
    EXPECT_EQ(gimmicks->InteractiveObjectList().front()->Id(), 1u);
    EXPECT_EQ(proxy->requests, 1) << "one template is loaded once in a pass";

    // The result tells whether the id was found: 2 is placed and gets switched off, while 77 is
    // unknown and gives false.
    EXPECT_TRUE(gimmicks->EnableGimmick(2, false));
    EXPECT_FALSE(gimmicks->GetGimmickSetting(2)->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(gimmicks->EnableGimmick(77, false));
}

TEST_F(Gimmicks, APassOnTheSameMapPlacesFromTheTemplatesItHoldsWithoutWaitingAFrame) {
    Place({Node(1, 1)});
    gimmicks->Initialize(manager->GetTransform());
    // Drops the record of node 1. Without this the next pass would have two records to place
    // instead of one.
    gimmicks->TruncateGimmickTable();
    gimmicks->UpdateGimmickTable(Node(2, 2));
    // A routine runs up to its first wait as soon as it is started. With the template already held
    // there is nothing to wait for, so it is over when StartRoutine returns.
    const RoutineHandle again = manager->StartRoutine(gimmicks->CreateGimmickByRegisteredModels());
    EXPECT_FALSE(again.IsRunning()) << "placed at once";
    EXPECT_EQ(gimmicks->GimmickSettingList().size(), 1u);

    // Once the map is released, its templates are loaded anew.
    gimmicks->ReleaseTemplates();
    // The table is not truncated this time, so node 2 is still registered and is the one gimmick
    // placed again.
    gimmicks->Initialize(manager->GetTransform());
    const RoutineHandle released = manager->StartRoutine(gimmicks->CreateGimmickByRegisteredModels());
    EXPECT_TRUE(released.IsRunning()) << "it waits for the load";
    ASSERT_TRUE(RunUntil([&] { return !released.IsRunning(); }));
    EXPECT_EQ(gimmicks->GimmickSettingList().size(), 1u);
}

// The locks are counted. The second one does not pause again, releasing the first leaves one held,
// and only releasing the last one resumes.
TEST_F(Gimmicks, PauseWhileAnyLockIsHeld) {
    Place({Node(1, 1)});
    const Handle<Tappable> tappable = gimmicks->GetGimmickSetting(1)->GetComponent<Tappable>();
    const Ptr<LockHandle> first = gimmicks->HandledLock();
    const Ptr<LockHandle> second = gimmicks->HandledLock();
    first->Dispose();
    EXPECT_EQ(tappable->pauses, 1);
    EXPECT_EQ(tappable->resumes, 0);
    second->Dispose();
    EXPECT_EQ(tappable->resumes, 1);
}

TEST_F(Gimmicks, CanBeUsedFromCloseByOrWhenFacedAndOnlyInFrontOfTheCamera) {
    // The node stands at the origin, so the player's z in the cases is also the distance. Below 3
    // units the facing does not matter: 2.9 passes with the back turned and 3 does not. From there
    // on the player has to face the object.
    Place({Node(1, 1)});
    const Handle<Tappable> tappable = gimmicks->GetGimmickSetting(1)->GetComponent<Tappable>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    struct Case {
        Vector3 playerAt;
        float facing;
        bool usable;
    };
    const Case cases[] = {
        {{0, 0, 2.9f}, 0, true},   // behind it, but near
        {{0, 0, 3}, 0, false},     // behind it, 3 units away
        {{0, 0, -10}, 0, true},    // facing it from afar
        {{0, 0, -10}, 180, false}, // turned away from afar
    };
    for (const Case& test : cases) {
        player->GetTransform()->SetPositionAndRotation(test.playerAt, Quaternion::Euler(0, test.facing, 0));
        EXPECT_EQ(tappable->CanInteractByParam(player), test.usable) << test.playerAt.z << " " << test.facing;
    }

    const Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    camera->isMain = true;
    // The camera looks along +z. From z -5 the object is 5 units ahead, and the 5 units to the
    // side do not count against it. From z 0 it is level with the camera, which is not in front
    // here, unlike the rule for the status windows.
    camera->GetTransform()->SetPosition({5, 0, -5});
    EXPECT_TRUE(tappable->IsInFrontOfCamera());
    camera->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_FALSE(tappable->IsInFrontOfCamera()) << "beside it";
}

// While a point of its model stands in for the player elsewhere as a target, turned another way, an object is used by
// where the player itself stands and which way it faces.
TEST_F(Gimmicks, AreUsedByWhereThePlayerStandsAndFacesNotByItsStandIn) {
    Place({Node(1, 1)});
    const Handle<Tappable> tappable = gimmicks->GetGimmickSetting(1)->GetComponent<Tappable>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    const Handle<Transform> standIn = StandIn(*player, {})->GetTransform();
    player->RootTransform()->SetPositionAndRotation({0, 0, -10}, Quaternion::Euler(0, 180, 0));
    standIn->SetPositionAndRotation({0, 0, 2}, Quaternion::Euler(0, 180, 0));
    EXPECT_FALSE(tappable->CanInteractByParam(player)) << "turned away from afar, though its stand-in is near";
    player->RootTransform()->SetRotation(Quaternion::Euler(0, 0, 0));
    standIn->SetPosition({0, 0, -20});
    EXPECT_TRUE(tappable->CanInteractByParam(player)) << "facing it from afar, though its stand-in is turned away";
}

TEST_F(Gimmicks, RunTheirCommandsAtTheirNextUpdate) {
    Place({Node(1, 1)});
    const Handle<Tappable> tappable = gimmicks->GetGimmickSetting(1)->GetComponent<Tappable>();
    // The null character is harmless here because Tappable's action ignores its argument. Queuing
    // runs nothing by itself, so the count stays 0 until a frame has updated the object.
    tappable->EnqueueCommand(tappable->CreateInteractCommand(nullptr));
    EXPECT_EQ(tappable->actions, 0);
    RunFrames(1);
    EXPECT_EQ(tappable->actions, 1);
}

TEST(InteractGroups, AdmitTheirCharacterGroups) {
    using enum InteractCharacterGroupType;
    EXPECT_TRUE(InteractCharacterGroupTypeExtensions::CanInteract(Player, CharacterGroup::Player));
    EXPECT_FALSE(InteractCharacterGroupTypeExtensions::CanInteract(Enemy, CharacterGroup::Player));
    EXPECT_TRUE(InteractCharacterGroupTypeExtensions::CanInteract(PlayerAndEnemy, CharacterGroup::Enemy));
    // The combined group admits its two members and is not a wildcard: an Npc is still refused.
    EXPECT_FALSE(InteractCharacterGroupTypeExtensions::CanInteract(PlayerAndEnemy, CharacterGroup::Npc));
}

} // namespace
} // namespace Velk
