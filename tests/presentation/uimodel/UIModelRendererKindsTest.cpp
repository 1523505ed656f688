/*
 * Checks how UIModelRenderer loads the kinds of model it can show, from characters, weapons and
 * mount monsters to eggs, farm buildings and units, and how it previews a unit's skills. A request
 * returns a future, or nothing if the model is already on show; the tests run frames until it
 * completes and then read the renderer, its controller and the callbacks. The skill tests extend
 * the first fixture with a rider, a mount and two skills, and send skills through a binder as a
 * bound value. Failures are tested without that fixture, since they need its assets to be absent.
 */
#include "UIModelRendererRig.h"
#include "actors/character/Character.h"
#include "actors/character/Placeholders.h"
#include "actors/skills/PowerSkillModules.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/BulletStatus.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "outgame/party/PartyUnitSimpleModelLoading.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "presentation/uimodel/UIModelRendererController.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using Kind = UIModelRendererController::ModelKind;

// Members are built in the order they are declared, so the assets are running before the renderer
// is made. The texts are loaded after both.
struct UIModelRendererKinds : testing::Test {
    UIModelRendererKinds() { LoadTexts(); }

    Handle<ResourceManager> assets = StartAssets();
    Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
    std::vector<Handle<SceneObject>> roots;
    // A callback to hand to a load. It collects the roots it is told of, an empty one included, so
    // a test can check both their number and their value.
    UIModelRenderer::OnSceneObject hear{[this](const Handle<SceneObject>& root) { roots.push_back(root); }};
};

/// Each kind asked for twice: the second request starts nothing while the first is on show. A record of another kind
/// with the same id is another model.
TEST_F(UIModelRendererKinds, TheModelOnShowLoadsOnceAndTheSameIdOfAnotherKindLoads) {
    // The mount monster below refers to this record by id for its model. The same id 7 runs
    // through the records on purpose, so that only the kind can tell them apart.
    Store<MonsterModel>(R"({"MonsterId": 7, "ModelId": 1})");
    const auto character = Record<CharacterModel>(R"({"CharacterId": 7, "ModelId": 1})");
    const auto mount = Store<MountMonsterModel>(R"({"MountMonsterId": 7, "MonsterId": 7, "MountType": 1})");
    const auto weapon = Record<WeaponModel>(R"({"WeaponId": 7, "ModelId": 1, "WeaponType": 1})");
    const auto egg = Record<MonsterEggModel>(R"({"MonsterEggId": 7, "ModelId": 7})");
    // A request is kept as a function, because the same one has to be made twice. The flag tells
    // whether the second starts another load.
    struct Case {
        const char* name;
        std::function<Ptr<IFuture<>>()> load;
        Kind kind;
        bool loadsAgain;
    };
    // The order of the rows matters: a row starts with the previous row's model on show. The
    // character comes back in the fourth row and must load again, because the mount monster has
    // replaced it. The egg is the one kind whose repeated request loads again.
    const Case cases[] = {
        {"character", [&] { return renderer->LoadAndControllCharacterModel(character, nullptr, true); },
         Kind::Character, false},
        {"weapon with the character's id", [&] { return renderer->LoadAndControllWeaponModel(weapon); }, Kind::Weapon,
         false},
        {"mount monster", [&] { return renderer->LoadAndControllMountMonsterModel(mount); }, Kind::MountMonster, false},
        {"character after a monster", [&] { return renderer->LoadAndControllCharacterModel(character, nullptr, true); },
         Kind::Character, false},
        {"egg with the character's id", [&] { return renderer->LoadAndControllEggModel(egg); }, Kind::Egg, true},
    };
    for (const Case& c : cases) {
        const Ptr<IFuture<>> first = c.load();
        ASSERT_TRUE(first) << c.name << ": another kind, or another model, loads";
        // An egg is set up once the egg settings have loaded too, which may be after its model.
        ASSERT_TRUE(RunUntil([&] { return first->Completed() && renderer->LoadedObject(); })) << c.name;
        EXPECT_EQ(renderer->Controller()->CurrentKind(), c.kind) << c.name;
        // Made while the first result is on show. An empty future means that nothing was started.
        const Ptr<IFuture<>> again = c.load();
        EXPECT_EQ(static_cast<bool>(again), c.loadsAgain) << c.name;
        // A second load is finished before the next row begins, so that it cannot end in the
        // middle of that row.
        if (again)
            ASSERT_TRUE(RunUntil([&] { return again->Completed(); })) << c.name;
    }
}

TEST_F(UIModelRendererKinds, AnEggHangsBeforeTheCameraAndIsToldOnceItIsSetUp) {
    // Filled through the renderer's event, while roots is filled by the callback given to the
    // load. Comparing the two shows that both hear of the same object, once.
    std::vector<Handle<SceneObject>> told;
    renderer->OnLoadCompleteSceneObject.Add([&](const Handle<SceneObject>& root) { told.push_back(root); });
    const auto egg = Record<MonsterEggModel>(R"({"MonsterEggId": 3, "ModelId": 3, "Rarity": 2})");
    const auto loading = renderer->LoadAndControllEggModel(egg, hear);
    ASSERT_TRUE(loading);
    // The future may complete before the egg is set up, so the wait also asks for the callback.
    ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted() && !roots.empty(); }));
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_TRUE(roots[0]);
    EXPECT_EQ(roots[0]->Name(), "EggRoot");
    EXPECT_EQ(roots[0]->GetTransform()->Parent(), renderer->GetCamera()->GetTransform());
    // The root is a child of the camera, so a z equal to the relative distance puts the egg
    // straight ahead of the view.
    EXPECT_EQ(roots[0]->GetTransform()->LocalPosition(), Vector3(0, 0, renderer->m_CameraToModelRelativeDistance));
    EXPECT_EQ(roots[0]->Layer(), LayerDefine::UI3D);
    EXPECT_TRUE(roots[0]->GetComponentInChildren<MeshRenderer>()) << "the shell";
    EXPECT_EQ(told, roots) << "without a rare effect, right after the caller";
    EXPECT_EQ(renderer->LoadedObject(), roots[0]);
    EXPECT_EQ(renderer->Controller()->CurrentEgg(), egg);
    EXPECT_TRUE(renderer->Image()->IsEnabled());
}

/// Every failed load ends: nothing on show, the identity forgotten, and everyone told of none.
TEST(UIModelRendererFailures, EggsBuildingsAndPartyUnitsThatFailEndWithNone) {
    // Made without the fixture, so no assets have been started.
    const Handle<UIModelRenderer> renderer = MakeRenderer({500, 300});
    AllowErrors();
    std::vector<Handle<SceneObject>> heard;
    std::vector<Handle<SceneObject>> told;
    renderer->OnLoadCompleteSceneObject.Add([&](const Handle<SceneObject>& root) { told.push_back(root); });
    // The render data is wired to the same events a screen would use. It hears the start and must
    // then hear the end, or it would go on counting as loading.
    const auto data = Make<UIModelRenderData>();
    renderer->OnLoadStart.Add([&] { data->OnLoadStart(); });
    renderer->OnLoadCompleteSceneObject.Add([&](const Handle<SceneObject>& root) { data->OnLoadComplete(root); });

    // Without resources to load from, the egg's model cannot load.
    const auto egg = Record<MonsterEggModel>(R"({"MonsterEggId": 3, "ModelId": 3})");
    renderer->LoadAndControllEggModel(egg, [&](const Handle<SceneObject>& root) { heard.push_back(root); });
    RunFrames(2);
    // One entry holding an empty handle: the callback ran exactly once and was given no object.
    EXPECT_EQ(heard, (std::vector<Handle<SceneObject>>{nullptr}));
    EXPECT_EQ(told, (std::vector<Handle<SceneObject>>{nullptr}));
    EXPECT_TRUE(data->CanLoad()) << "the render data is no longer loading";
    EXPECT_EQ(renderer->Controller()->CurrentKind(), Kind::None);

    const auto building = Record<FarmBuildingModel>(R"({"FarmBuildingId": 3, "PrefabName": "tw102_training01"})");
    const auto training = renderer->LoadAndControllFarmBuildingModel(
        building, [&](const Handle<SceneObject>& root) { heard.push_back(root); });
    ASSERT_TRUE(training);
    RunFrames(2);
    // The lists keep their entries from the egg, so the building's failure adds the second one to
    // both.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard.back());
    EXPECT_EQ(told.size(), 2u);
    EXPECT_FALSE(renderer->LoadedObject());
    EXPECT_EQ(renderer->Controller()->CurrentKind(), Kind::None);

    // A unit whose character is not the user's builds nothing: its loading fails instead of never finishing.
    const auto party = renderer->SetupPartyUnitModels(
        Record<UserPartyUnitModel>(R"({"UserCharacterId": "absent", "UserMountMonsterId": "absent"})"), true);
    ASSERT_TRUE(party);
    // Completion and success are checked apart: the future must end, and it must end as a failure.
    ASSERT_TRUE(RunUntil([&] { return party->IsCompleted(); }));
    EXPECT_FALSE(party->IsSucceeded());
}

/// An effect played on the shown model tells its caller once it plays, and also when it cannot: an egg waits for its
/// rare effect before it is told it is loaded.
TEST_F(UIModelRendererKinds, AnEffectCompletesOnceItPlaysOrCannot) {
    int completed = 0;
    // One counter serves the three cases below, so the expected number rises by one with each: no
    // effect manager, an effect that plays, and an effect that fails to load.
    const Action<> count{[&] { ++completed; }};
    ExpectWarning("effect gone cannot play");
    renderer->PlayEffect("gone", renderer->GetTransform(), count);
    // Checked without running a frame: with no effects to play, the callback comes before
    // PlayEffect returns.
    EXPECT_EQ(completed, 1) << "without effects to play";

    // The effect loops, so it does not end by itself and is still there when ReleaseEffects is
    // called.
    Resources::Add("loop.json", R"({"ParticleSystem": {"settings": {"loop": true, "rate": 30}}})");
    const Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    // Replaces the source of effect templates with the test resources. The future is already
    // settled when it is returned: loop is registered above and succeeds, while gone is not and
    // fails.
    effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
        const auto load = Make<Future<Ptr<SceneObject>>>();
        if (const auto asset = Resources::Load<SceneObject>(path.AssetName))
            load->Success(asset);
        else
            load->Fail(IoException("gone"));
        return load;
    };
    renderer->PlayEffect("loop", renderer->GetTransform(), count);
    ASSERT_TRUE(RunUntil([&] { return completed == 2; })) << "a loaded effect plays";
    AllowErrors();
    // Expected a second time, since the first expectation belonged to the call without a manager.
    ExpectWarning("effect gone cannot play");
    renderer->PlayEffect("gone", renderer->GetTransform(), count);
    ASSERT_TRUE(RunUntil([&] { return completed == 3; })) << "an effect that does not load";
    renderer->ReleaseEffects();
}

/// The skill-preview unit of the sample content: the rider of mount type 2 with its guard skill.
struct UIModelRendererSkillPreview : UIModelRendererKinds {
    // The records are tied together by their ids: the playable character names character 2001 and
    // the mount names monster 2, so these are stored as well. The mount type 2 is the same in the
    // rider, the mount and both skills.
    UIModelRendererSkillPreview() {
        Store<CharacterModel>(R"({"CharacterId": 2001, "ModelId": 2})");
        Store<MonsterModel>(R"({"MonsterId": 2, "ModelId": 2, "SequenceId": 2})");
        mount = Store<MountMonsterModel>(R"({"MountMonsterId": 2, "MonsterId": 2, "MountType": 2})");
        character =
            Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 2001, "CharacterId": 2001, "MountType": 2})");
        // The guard has four statuses and a module; the tap skill below has one status and no
        // module, which makes it the plain skill that follows in the tests.
        guard = Store<PlayerSkillModel>(
            R"({"PlayerSkillId": 52000021, "MountType": 2, "CommandType": 6, "Module": {"ModuleType": 2, "Values": [200, 30, 0, 10, 5, 60]},
                "Statuses": [{"PlayerSkillStatusId": 1, "PlayerSkillId": 52000021, "Rank": 1, "AttackId": 101},
                             {"PlayerSkillStatusId": 2, "PlayerSkillId": 52000021, "Rank": 1, "AttackId": 102},
                             {"PlayerSkillStatusId": 3, "PlayerSkillId": 52000021, "Rank": 1, "AttackId": 103},
                             {"PlayerSkillStatusId": 4, "PlayerSkillId": 52000021, "Rank": 1, "AttackId": 104}]})");
        tap = Store<PlayerSkillModel>(
            R"({"PlayerSkillId": 52000001, "MountType": 2, "CommandType": 1,
                "Statuses": [{"PlayerSkillStatusId": 5, "PlayerSkillId": 52000001, "Rank": 1, "AttackId": 1}]})");
        // Sits on the renderer's own scene object, beside the component whose unit it previews.
        binder = renderer->GetSceneObject()->AddComponent<UIModelRendererPlayerSkillBinder>();
    }

    // Gives nothing when no load was started, which includes asking for the unit already on show,
    // and when the load does not complete. Tests therefore check the result before using it.
    Handle<Character> LoadUnit() {
        const auto loading = renderer->LoadAndControllUnit(character, mount, {guard, tap});
        if (!loading || !RunUntil([&] { return loading->Completed(); }))
            return nullptr;
        return loading->GetValue();
    }

    // Sends the skill the way a data binding would, wrapped in a parameter and passed as a value.
    // An empty skill is a valid request that brings the unit back to idle.
    void Preview(const Ptr<PlayerSkillModel>& skill) {
        const auto param = Make<UIModelRendererPlayerSkillBindParam>();
        param->Skill = skill;
        binder->SetValue(Value(param));
    }

    Ptr<MountMonsterModel> mount;
    Ptr<PlayableCharacterModel> character;
    Ptr<PlayerSkillModel> guard;
    Ptr<PlayerSkillModel> tap;
    Handle<UIModelRendererPlayerSkillBinder> binder;
};

TEST_F(UIModelRendererSkillPreview, AGuardAttachesItsModuleUntilTheNextSkill) {
    const Handle<Character> unit = LoadUnit();
    ASSERT_TRUE(unit);
    EXPECT_EQ(binder->GetCharacter(), unit);
    EXPECT_TRUE(unit->GetGrantEnchant().As<DummyGrantEnchant>()) << "a unit in a menu grants nothing";
    // Taken right after the load, since this is the place an empty skill must bring the unit back
    // to.
    const Vector3 place = unit->Component::GetTransform()->Position();
    EXPECT_FALSE(renderer->LoadAndControllUnit(character, mount, {guard, tap})) << "the unit on show";
    Preview(guard);
    ASSERT_TRUE(binder->GuardModule());
    // The module is found on the unit itself and is the same one the binder holds, so the binder
    // has attached it rather than just made it.
    EXPECT_EQ(unit->GetModule<PowerGuardLongTapSkillModule>(), binder->GuardModule());
    RunFrames(3);
    Preview(tap);
    EXPECT_FALSE(binder->GuardModule());
    EXPECT_FALSE(unit->GetModule<PowerGuardLongTapSkillModule>()) << "removed before the next skill plays";
    // Moved 3 units away first; otherwise the check that follows would pass for a unit that was
    // never brought back.
    unit->Component::GetTransform()->SetPosition(place + Vector3(3, 0, 0));
    Preview(nullptr);
    EXPECT_LT(Vector3::Distance(unit->Component::GetTransform()->Position(), place), 0.01f)
        << "an empty skill returns the unit to idle where it loaded";
    EXPECT_EQ(unit->CurrentSequenceType(), MotionKey::Idle);
}

// A popup's renderer is placed once its canvas is laid out, after the unit has loaded: the unit moves with it, and a
// skill played then brings the unit back to its place in the renderer, not to where the renderer stood before.
TEST_F(UIModelRendererSkillPreview, AUnitReturnsToItsPlaceInARendererMovedAfterTheLoad) {
    const Handle<Character> unit = LoadUnit();
    ASSERT_TRUE(unit);
    const Handle<Transform> self = renderer->GetTransform();
    const Handle<Transform> transform = unit->Component::GetTransform();
    // The place is kept in the renderer's own space, so it stays meaningful after the renderer has
    // moved.
    const Vector3 inRenderer = self->InverseTransformPoint(transform->Position());
    self->SetPosition(self->Position() + Vector3(0, 0, 1400));
    // The unit is put where the moved renderer would carry it, then pushed off by (2, 0, 1). Going
    // back to the world position from the load would leave it some 1400 units behind, while the
    // right place is only that small push away.
    transform->SetPosition(self->TransformPoint(inRenderer) + Vector3(2, 0, 1));
    Preview(nullptr);
    EXPECT_LT(Vector3::Distance(self->InverseTransformPoint(transform->Position()), inRenderer), 0.01f)
        << "the unit stands " << Vector3::Distance(self->InverseTransformPoint(transform->Position()), inRenderer)
        << " from its place in the renderer";
}

TEST_F(UIModelRendererSkillPreview, TheUnitAskedForAfterAnotherKindLoadsAgain) {
    ASSERT_TRUE(LoadUnit());
    // The same mount is part of the unit, but on its own it is another kind of model and so
    // replaces the unit.
    const auto monster = renderer->LoadAndControllMountMonsterModel(mount);
    ASSERT_TRUE(monster);
    ASSERT_TRUE(RunUntil([&] { return monster->Completed(); }));
    // LoadUnit returns a character only if a load was started, so this would fail if the renderer
    // still took the unit to be on show.
    EXPECT_TRUE(LoadUnit()) << "the mount monster replaced the unit, which is no longer on show";
}

TEST_F(UIModelRendererSkillPreview, AStepWarpWithoutItsThirdStatusPlaysIdle) {
    // One status only, where this module needs a third. The binder must warn and fall back to idle
    // instead of reading past the end of the list.
    const auto warp = Store<PlayerSkillModel>(
        R"({"PlayerSkillId": 52000031, "MountType": 2, "CommandType": 6, "Module": {"ModuleType": 7},
            "Statuses": [{"PlayerSkillStatusId": 6, "PlayerSkillId": 52000031, "Rank": 1, "AttackId": 1}]})");
    const Handle<Character> unit = LoadUnit();
    ASSERT_TRUE(unit);
    ExpectWarning("too few statuses");
    Preview(warp);
    EXPECT_EQ(unit->CurrentSequenceType(), MotionKey::Idle);
    EXPECT_FALSE(binder->GuardModule());
}

TEST_F(UIModelRendererSkillPreview, BulletsStillFlyingAreTakenAwayWhenTheNextSkillPlays) {
    // The manager is there before the unit loads and shoots, since it is what runs the bullets.
    const Handle<BulletManager> bullets = SceneObject::Create("Bullets")->AddComponent<BulletManager>();
    const Handle<Character> unit = LoadUnit();
    ASSERT_TRUE(unit);
    // Starts a preview first, so that the bullets belong to a skill that the next Preview
    // replaces.
    Preview(tap);
    const auto flight = Make<LinearBulletData>();
    // A long life and no removal on hitting ground or objects: after three frames the bullets are
    // still flying, so only the next skill can have taken them away.
    flight->m_Speed = 1;
    flight->m_LifeTime = 30;
    flight->m_IsGroundHitDelete = false;
    flight->m_IsObjectHitDelete = false;
    const auto shoot = [&] {
        return unit->Bullet()->Shot(Make<BulletStatus>(unit, nullptr, IdList{}, nullptr), flight,
                                    unit->Component::GetTransform()->Position(), Quaternion::Identity());
    };
    const Handle<BulletObject> first = shoot();
    const Handle<BulletObject> second = shoot();
    ASSERT_TRUE(first && second);
    RunFrames(3);
    // The binder has picked up both bullets, in the order they were shot, without being told of
    // them by the test.
    EXPECT_EQ(binder->Bullets(), (std::vector<Handle<BulletObject>>{first, second}));
    Preview(tap);
    EXPECT_TRUE(binder->Bullets().empty());
    // The handles stay usable, because the bullets are switched off and not destroyed.
    EXPECT_FALSE(first->GetSceneObject()->IsActiveSelf()) << "back in the bullet pool";
    EXPECT_FALSE(second->GetSceneObject()->IsActiveSelf());
}

// The skill detail popup's preview, as its layout sets it up: once the unit has landed on its floor, the mount and its
// rider stand whole in the view, from the mount's feet to the rider's head.
TEST_F(UIModelRendererSkillPreview, ThePopupFramesTheWholeUnitOnItsMount) {
    const Handle<SceneObject> page = ShowPage(R"("template": "UI/New/Party/New/DialogBase_SkillDetails")");
    // Inactive objects are searched too, so the renderer is found even if the layout keeps it
    // switched off until a model is shown.
    const Handle<UIModelRenderer> popup = page->GetComponentInChildren<UIModelRenderer>(Inactive::Include);
    ASSERT_TRUE(popup);
    // The popup's view model is not there to hear of the load.
    ExpectWarning("Event Not Found : OnLoadStart");
    ExpectWarning("Event Not Found : OnLoadComplete");
    const auto loading = popup->LoadAndControllUnit(character, mount, {tap});
    ASSERT_TRUE(loading);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    const Handle<Character> unit = loading->GetValue();
    ASSERT_TRUE(unit);
    // Gives the unit time to land before it is measured; bounds taken in the air would not show
    // the framing the player sees.
    RunSeconds(2);
    constexpr float FAR = std::numeric_limits<float>::max();
    // The box starts inside out, so the first mesh sets both corners. Without any mesh, low stays
    // above high and the assertion after the loop stops the test.
    Vector3 low{FAR, FAR, FAR};
    Vector3 high{-FAR, -FAR, -FAR};
    for (const Handle<SkinnedMeshRenderer>& mesh :
         unit->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // Extents are half the size, so the centre minus and plus them gives two opposite corners.
        // The smallest and largest values over the meshes form one box around rider and mount
        // together.
        const Bounds bounds = mesh->WorldBounds();
        low = Vector3::Min(low, bounds.center - bounds.extents);
        high = Vector3::Max(high, bounds.center + bounds.extents);
    }
    ASSERT_LT(low.y, high.y);
    const Handle<Camera> camera = popup->GetCamera();
    // Four corners of the box are tested, chosen so that the least and the greatest value on each
    // axis are both used. The box is at least as large as the meshes, which makes the check a
    // little stricter than the visible outline.
    for (const Vector3& corner : {low, high, Vector3(low.x, high.y, high.z), Vector3(high.x, low.y, low.z)}) {
        // Viewport coordinates run from 0 to 1 across the view, with y rising from the bottom
        // edge, so a y below 0 is lost at the feet and one above 1 at the head.
        const Vector3 seen = camera->WorldToViewportPoint(corner);
        EXPECT_GE(seen.x, 0.0f);
        EXPECT_LE(seen.x, 1.0f);
        EXPECT_GE(seen.y, 0.0f) << "the mount's feet are cut off at " << seen.y;
        EXPECT_LE(seen.y, 1.0f) << "the rider's head is cut off at " << seen.y;
    }
}

} // namespace
} // namespace Velk
