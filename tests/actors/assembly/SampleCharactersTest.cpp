/*
 * Builds whole characters from the sample assets through CharacterBuilder and checks what they
 * carry and how they behave once frames run. A recipe fixes the list of assets when it is created,
 * Build starts loading them, and frames have to run until the load completes, unless everything is
 * cached already. Characters come out inactive, so tests that need motion or blinking switch them
 * on first. Records that a build looks up by id are stored before it. Tests that build in a loop
 * destroy each character before the next case, and failed or cancelled builds must leave no
 * character in the world.
 */
#include "actors/ai/AIData.h"
#include "actors/appearance/ShaderProperties.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/character/OptionalModule.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/companions/OptionMonsterControllerSetup.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/control/PlayerController.h"
#include "actors/lookat/LookAtTargets.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "actors/motions/PlayerAttackAnimations.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "combat/damage/Dead.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/content/JsonSerializer.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Json.h"
#include "engine/core/random/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "outgame/farm/FarmCharacterController.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// GoogleTest makes a new fixture object for each test, so `assets` is started anew each time and
// what one test loads through it is not held by the fixture of the next.
struct SampleCharacters : testing::Test {
    // Runs frames until the load ends and returns the character. The checks are EXPECTs, which do
    // not stop the test, so callers test the returned handle before they use it. It is meant for
    // builds that should succeed; tests of failure or cancellation call the builder's own Build
    // and look at the loading object.
    Handle<Character> Build(const Ptr<CharacterBuilder>& builder) {
        const auto loading = builder->Build(assets);
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
        // GoogleTest evaluates the streamed message only when the check fails, so the error is not
        // asked for after a successful build.
        EXPECT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        return loading->GetValue();
    }

    /// A rider on its mount, active, in a scene whose graphics configuration holds the blink's faces and the waits
    /// between blinks.
    Handle<Character> ActiveRider() {
        // The property ids are loaded before anything is built, since the tests read the face
        // material through them.
        ShaderProperties::OnLoaded();
        const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
        // The manager exists before the rider is switched on, so the blink finds its configuration
        // from its first frame.
        Engine::Instantiate(Engine::Resources::Load<SceneObject>("Graphics/GraphicsManager"));
        EXPECT_TRUE(GraphicsManager::IsValid() && GraphicsManager::I()->GlobalConfig());
        // ASSERT macros cannot be used in a function that returns a value, so a failed build is
        // passed on as an empty handle for the caller to assert.
        if (unit)
            unit->GetSceneObject()->SetActive(true);
        return unit;
    }

    // It is static so that the lambdas without captures in the cached build test can call it. Each
    // call makes its own PlayerParameter, which a test can change without touching another unit's.
    static PlayerBuildParam Unit(MountType mountType) {
        PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, mountType, 0, CharacterBodyShape::Middle,
                               MonsterCategory::Normal, nullptr);
        param.PlayerParameter = Make<PlayerParameter>();
        return param;
    }

    Handle<ResourceManager> assets = StartAssets();
};

// A character for the town has no mount, so its human is the main model and there is no sub
// character. The weapon check counts the children of the hand node, which holds nothing else in
// this sample.
TEST_F(SampleCharacters, TheTownHumanStandsInactiveWithItsWeaponAndTownActions) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::Strike)));
    ASSERT_TRUE(human);
    EXPECT_FALSE(human->GetSceneObject()->IsActiveSelf());
    const Handle<Transform> hand = human->Transforms()->Find(CharacterTransform::RIGHT_HAND_NODE);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->ChildCount(), 1) << "the weapon in the right hand";
    EXPECT_FALSE(human->Transforms()->SubCharacter());
    for (const MotionKey key : {MotionKey::TownIdle, MotionKey::BoardIdle, MotionKey::Run})
        EXPECT_TRUE(human->GetSequencePlayer()->HasMotionKey(key, 1)) << MotionKeyToString::Get(key, 1);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::TownIdle) << "it stands in the town idle";
    // The ordinary keys Idle and Run must lead to the town's actions, as the action behind a key
    // depends on the kind of build: the talking mount at the end answers the same Idle key with
    // talk_idle.
    EXPECT_EQ(human->GetSequencePlayer()->GetActionName(MotionKey::Idle, 0), "town_idle");
    EXPECT_EQ(human->GetSequencePlayer()->GetActionName(MotionKey::Run, 1), "town_run_f") << "no personality";
    EXPECT_TRUE(human->GetDead()) << "every character has a death module";
}

// The idle before the quest board is played by the town human on its feet at the quest counter: its feet stay
// under it on the ground, as in the town idle, rather than folded up as on a mount or a bench.
TEST_F(SampleCharacters, TheTownHumanStandsOnItsFeetInTheIdleBeforeTheQuestBoard) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::Strike)));
    ASSERT_TRUE(human);
    // The character is built inactive, and its pose has to move with the frames for the samples
    // below to mean anything.
    human->GetSceneObject()->SetActive(true);
    const Handle<Transform> root = human->Transforms()->Find("Root");
    ASSERT_TRUE(root);
    for (const MotionKey key : {MotionKey::TownIdle, MotionKey::BoardIdle}) {
        SCOPED_TRACE(MotionKeyToString::Get(key));
        ASSERT_TRUE(human->PlayAnimation(key, -1, 0, true, 0, nullptr, nullptr));
        // Six samples a quarter of a second apart cover 1.5 seconds of each idle, so a pose that
        // starts upright and folds up later is caught as well.
        for (int step = 0; step < 6; ++step) {
            RunSeconds(0.25);
            for (const char* name : {"FootL", "FootR"}) {
                const Handle<Transform> foot = human->Transforms()->Find(name);
                ASSERT_TRUE(foot) << name;
                // The foot is measured in the space of the root node, so the place and the heading
                // of the character do not matter. Height and forward distance are limited, while x
                // is left free because the feet stand apart sideways.
                const Vector3 offset = root->InverseTransformPoint(foot->Position());
                EXPECT_LT(offset.y, 0.15f) << name << " is on the ground";
                EXPECT_LT(std::abs(offset.z), 0.15f) << name << " is under the body";
            }
        }
    }
}

// A weapon or a pattern that the manifest lacks costs the character only that part: it is built without it, with
// one error line naming it.
TEST_F(SampleCharacters, AWeaponOrPatternThatTheManifestLacksLeavesTheCharacterWithoutIt) {
    PlayerBuildParam unarmed = Unit(MountType::None);
    // Only the weapon id is wrong here. Id 99 becomes the seven-digit asset name in the expected
    // error, while the human's model and sequences still load, so the build as a whole succeeds.
    unarmed.Human.WeaponModelId = 99;
    ExpectError("wep_0000099");
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(unarmed));
    ASSERT_TRUE(human);
    EXPECT_FALSE(human->Optional().Weapon.IsAttached()) << "no weapon to carry";
    EXPECT_EQ(human->Transforms()->Find(CharacterTransform::RIGHT_HAND_NODE)->ChildCount(), 0);

    PlayerBuildParam patterned = Unit(MountType::Strike);
    // The texture name of the design becomes part of the pattern's asset name, m_ptn_ and then
    // nosuch. The mount and the rider are the usual ones, which leaves the pattern as the only
    // asset that cannot be found.
    patterned.MountMonster->Monster.Design = Record<MonsterDesignModel>(R"({"TextureName": "nosuch"})");
    ExpectError("m_ptn_nosuch");
    const Handle<Character> unit = Build(CharacterBuilder::Player(patterned));
    EXPECT_TRUE(unit) << "a pattern is no part the unit needs";
}

// The character controller takes the monster model's height and radius; its centre lies half the height up plus
// the offset, but never below the radius.
TEST_F(SampleCharacters, TheCapsuleFollowsTheMonsterSettingWithItsCentreNeverBelowItsRadius) {
    // The prefab is loaded first through the same resource manager, so that its setting can be
    // edited before a mount is built from it. The builds below get the changed component because
    // the loaded asset is shared.
    const auto model = Make<MonsterPrefabAsset>(SAMPLE_MOUNT);
    assets->StartRoutine(model->Execute());
    ASSERT_TRUE(RunUntil([&] { return model->Completed(); }));
    const Handle<MonsterModelSetting> setting = model->GetAsset()->GetComponent<MonsterModelSetting>();
    ASSERT_TRUE(setting);
    // Half of height 3 is 1.5. With offset -2 the centre would be at -0.5, so it is raised to the
    // radius of 0.5; with offset 0.4 it lies at 1.9 and the limit plays no part.
    const std::pair<const char*, float> cases[] = {
        {R"({"height": 3, "radius": 0.5, "offset": -2})", 0.5f},
        {R"({"height": 3, "radius": 0.5, "offset": 0.4})", 1.9f},
    };
    for (const auto& [values, centre] : cases) {
        SCOPED_TRACE(values);
        // The values are read into the existing component, so the second case replaces all three
        // values of the first.
        ReadJson(Json::Parse(values), *setting);
        const Handle<Character> mount =
            Build(CharacterBuilder::SimpleMountMonster(*Unit(MountType::Strike).MountMonster));
        ASSERT_TRUE(mount);
        const Handle<Engine::CharacterController> controller = mount->GetCharacterController();
        EXPECT_EQ(controller->Height(), 3);
        EXPECT_EQ(controller->Radius(), 0.5f);
        EXPECT_NEAR(controller->Center().y, centre, 1e-6f);
        EXPECT_EQ(controller->Center().x, 0);
        Destroy(mount->GetSceneObject());
    }
}

// Another player's riding unit keeps its targeting selectors, switched off, and gets no object interaction; a unit
// of one's own keeps them on and gets it. Only a rider with a companion brings companions out; a unit on foot gets
// neither step nor camera.
TEST_F(SampleCharacters, ARemoteRiderHasItsSelectorsOffAndNoObjectInteraction) {
    struct Case {
        const char* name;
        bool mounted;
        bool remote;
        bool companion;
    };
    const Case cases[] = {
        {"local rider", true, false, false},
        {"remote rider", true, true, false},
        {"rider with a companion", true, false, true},
        {"on foot", false, false, true},
    };
    // These records form a chain that the companion cases follow by id: the user character "me"
    // leads to the playable character 2001, then to the character 2001 and its model 1. They must
    // be stored before the party unit that names "me" is used.
    Store<CharacterModel>(R"({"CharacterId": 2001, "ModelId": 1})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 2001, "CharacterId": 2001, "MountType": 1})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "me", "PlayableCharacterId": 2001})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBuildParam param = Unit(MountType::Strike);
        const Ptr<PlayerParameter>& parameter = param.PlayerParameter;
        parameter->IsRemote = c.remote;
        // All four cases are built from the same Strike parameters. What puts a unit on foot for
        // these modules is the absence of a MountMonsterModel in its parameter, not the mount type
        // passed to Unit.
        if (c.mounted)
            parameter->MountMonsterModel = Record<MountMonsterModel>(R"({"MountMonsterId": 1, "MountType": 1})");
        if (c.companion)
            parameter->UserPartyUnitModel =
                Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "me", "LeftUserOptionMonsterId": "l"})");
        const Handle<Character> unit = Build(CharacterBuilder::Player(param));
        ASSERT_TRUE(unit);
        const CharacterOptionalModule& slots = unit->Optional();
        EXPECT_TRUE(slots.TargetingSelector.IsAttached());
        EXPECT_TRUE(slots.LockOnTargetingSelector.IsAttached());
        // A remote unit still has both selectors attached, so code that looks for the slot finds a
        // module. Only their active state tells a remote unit from a local one, unlike the object
        // interaction, which is missing altogether.
        EXPECT_EQ(slots.TargetingSelector.IsActive(), !c.remote);
        EXPECT_EQ(slots.LockOnTargetingSelector.IsActive(), !c.remote);
        EXPECT_EQ(slots.ObjectInteraction.IsAttached(), !c.remote);
        EXPECT_EQ(slots.Step.IsAttached(), c.mounted);
        EXPECT_EQ(slots.PlayerCameraModule.IsAttached(), c.mounted);
        // Both conditions are needed: the last case has a companion in its party record but no
        // mount, and so gets no module.
        EXPECT_EQ(static_cast<bool>(unit->GetModule<UnitOptionMonsterModule>()), c.mounted && c.companion);
        Destroy(unit->GetSceneObject());
        // A frame runs after the destruction, so the next case does not start beside the old unit.
        RunFrames(1);
    }
}

// Once a unit's assets are cached, building the same unit again, or a town human, needs no frame.
TEST_F(SampleCharacters, ACachedBuildCompletesInsideBuild) {
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1});
    // The table holds functions instead of builders, since each recipe is used twice and the
    // second build needs a new builder with new parameters.
    const std::pair<const char*, std::function<Ptr<CharacterBuilder>()>> recipes[] = {
        {"mounted unit", [] { return CharacterBuilder::Player(Unit(MountType::Strike)); }},
        {"town human", [] { return PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None)); }},
        {"rider on show", [] { return CharacterBuilder::SimpleMountMonsterAndHuman(Unit(MountType::Strike)); }},
    };
    for (const auto& [name, recipe] : recipes) {
        SCOPED_TRACE(name);
        // The first build may take as many frames as it needs and fills the cache. The second is
        // checked straight after Build returns, with no frame in between, so even one wait for the
        // next frame in the recipe would fail the test.
        ASSERT_TRUE(Build(recipe()));
        const auto cached = recipe()->Build(assets);
        ASSERT_TRUE(cached->Completed()) << "every asset is cached";
        EXPECT_TRUE(cached->Succeeded()) << cached->GetError().Message();
    }
}

// A mount of no mount type has no rider's motions, so its human model, though loaded, rides nowhere; the rider's
// weapon, with no hand to hang on, stays with the character.
TEST_F(SampleCharacters, AMountWithoutRiderMotionsCarriesNoRider) {
    const Ptr<CharacterBuilder> builder = CharacterBuilder::Player(Unit(MountType::None));
    ExpectError("finds no hand node c_weapon_r");
    // The builder can be asked for its assets before the build starts. The human's model is on the
    // list and its riding motions are not, which is the state that later leaves the mount without
    // a rider.
    EXPECT_TRUE(builder->FindAsset<HumanPrefabAsset>());
    EXPECT_FALSE(builder->FindAsset<PlayerSubMotionAsset>());
    const Handle<Character> mount = Build(builder);
    ASSERT_TRUE(mount);
    EXPECT_FALSE(mount->Transforms()->SubCharacter());
    // The prefix tells the models apart: names of monster models begin with m_ and those of humans
    // with h_. It proves that the mount became the main character and was not replaced by the
    // human that was loaded with it.
    EXPECT_TRUE(mount->Transforms()->MainCharacter()->GetSceneObject()->Name().starts_with("m_"))
        << mount->Transforms()->MainCharacter()->GetSceneObject()->Name();
    const Ptr<ChangeableWeapon> weapon = mount->Optional().Weapon.Module();
    ASSERT_TRUE(weapon);
    // With no hand node found, the weapon still has to be somewhere below the character's
    // transform, so that it moves and disappears with it.
    EXPECT_TRUE(weapon->Right()->IsChildOf(mount->GetTransform()));
}

// On a mounted unit the monster is the main model and the human is the sub model, parented to a
// node of the monster. The hand is therefore looked up with FindSub, where the tests of a human
// alone use Find.
TEST_F(SampleCharacters, AMountedUnitCarriesItsRiderOnTheMountNode) {
    // The tap combo is stored before the unit is built, because the attack motion checked at the
    // end comes from this record.
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1});
    const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
    ASSERT_TRUE(unit);
    const Handle<Transform> rider = unit->Transforms()->SubCharacter();
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->Parent()->GetSceneObject()->Name(), CharacterTransform::MOUNT_NODE);
    EXPECT_TRUE(unit->Transforms()->FindSub(CharacterTransform::RIGHT_HAND_NODE)->ChildCount() == 1);
    EXPECT_TRUE(unit->GetSequencePlayer()->HasMotion(MotionKeyToString::GetPlayerAttackString(1)));
}

// The renderers of the two models are kept in two settings, and the face material exists only in
// the rider's. Code that changes the face has to go through SubSetting on a mounted unit, while
// effects such as transparency must reach both.
TEST_F(SampleCharacters, AMountedUnitDrawsItsOwnMaterialsWithTheFaceOnTheRider) {
    ShaderProperties::OnLoaded();
    const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
    ASSERT_TRUE(unit);
    const Ptr<CharacterRenderer> renderer = unit->GetCharacterRenderer();
    ASSERT_TRUE(renderer->MainSetting());
    ASSERT_TRUE(renderer->SubSetting());
    EXPECT_FALSE(renderer->MainSetting()->FaceMaterial()) << "the mount's renderers only";
    const Ptr<Material>& face = renderer->SubSetting()->FaceMaterial();
    ASSERT_TRUE(face) << "the rider's face";
    // The first two numbers scale the face texture down to one cell and the last two, both 0,
    // choose the cell. The blink tests below recognise a face by this same vector.
    EXPECT_EQ(face->GetVector(ShaderProperties::MainTexST()),
              Vector4(RendererSetting::FACE_WIDTH, RendererSetting::FACE_WIDTH, 0, 0))
        << "the normal face, ready to blink";
    for (const Ptr<RendererSetting>& setting : {renderer->MainSetting(), renderer->SubSetting()})
        for (const auto& slots : setting->Materials())
            for (const Ptr<Material>& material : slots) {
                // The suffix marks a copy that belongs to this unit. Writing a keyword or a colour
                // into it does not change the material of the prefab, which other characters
                // share.
                EXPECT_TRUE(material->Name().ends_with(" (Instance)"));
                EXPECT_TRUE(material->GetShader()->Name().ends_with(RendererSetting::StandardShaderToken));
            }
    renderer->SetTransparency(0.5f);
    EXPECT_TRUE(face->IsKeywordEnabled("TRANSPARENT")) << "transparency reaches both models";
}

TEST_F(SampleCharacters, ARareMountWearsTheAuraAndItsRiderDoesNot) {
    ShaderProperties::OnLoaded();
    // The rare unit comes first on purpose of the check: if its aura had been written into a
    // shared material, the normal unit built after it from the same assets would show the keyword
    // too.
    for (const MonsterCategory category : {MonsterCategory::Rare, MonsterCategory::Normal}) {
        PlayerBuildParam param = Unit(MountType::Strike);
        param.MountMonster->Monster.MonsterCategory = category;
        const Handle<Character> unit = Build(CharacterBuilder::Player(param));
        ASSERT_TRUE(unit);
        const Ptr<CharacterRenderer> renderer = unit->GetCharacterRenderer();
        const bool rare = category == MonsterCategory::Rare;
        for (const auto& slots : renderer->MainSetting()->Materials())
            for (const Ptr<Material>& material : slots) {
                EXPECT_EQ(material->IsKeywordEnabled("AURA"), rare) << material->Name();
                if (rare)
                    EXPECT_TRUE(material->IsPassEnabled(RendererSetting::AuraPass)) << material->Name();
            }
        for (const auto& slots : renderer->SubSetting()->Materials())
            for (const Ptr<Material>& material : slots)
                EXPECT_FALSE(material->IsKeywordEnabled("AURA")) << "the rider: " << material->Name();
        Destroy(unit->GetSceneObject());
    }
}

// The renderer remembers the last state requested and writes the materials only when it changes.
// The test changes the keyword behind the renderer's back, repeats the request and looks whether
// the change survived. Code that sets these keywords directly on a material can therefore not
// count on a repeated request to restore them.
TEST_F(SampleCharacters, AFlashOrAuraRequestThatRepeatsTheStateTouchesNoMaterial) {
    ShaderProperties::OnLoaded();
    const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
    ASSERT_TRUE(unit);
    const Ptr<CharacterRenderer> renderer = unit->GetCharacterRenderer();
    // One material stands for each model: the aura is watched on the mount and the flash on the
    // rider, where each of them shows.
    const Ptr<Material> mount = renderer->MainSetting()->Materials().at(0).at(0);
    const Ptr<Material> rider = renderer->SubSetting()->Materials().at(0).at(0);
    struct Case {
        const char* name;
        std::function<void(bool)> request;
        const char* keyword;
        Ptr<Material> material;
    };
    const Case cases[] = {
        {"aura", [&](bool on) { renderer->SetAura(on); }, "AURA", mount},
        {"flash", [&](bool on) { renderer->SetOpmonFlash(on); }, "OPMON_FLASH", rider},
    };
    for (const Case& c : cases) {
        c.request(true);
        ASSERT_TRUE(c.material->IsKeywordEnabled(c.keyword)) << c.name;
        // Marked, to see whether the next request writes the material.
        c.material->SetKeyword(c.keyword, false);
        // The renderer still holds the state as on while the material has just been marked off. If
        // this request were written, the keyword would come back.
        c.request(true);
        EXPECT_FALSE(c.material->IsKeywordEnabled(c.keyword)) << c.name << ": the same state again";
        c.request(false);
        c.material->SetKeyword(c.keyword, true);
        c.request(false);
        EXPECT_TRUE(c.material->IsKeywordEnabled(c.keyword)) << c.name << ": off again";
        // The mark has left the keyword on while the remembered state is off. Another off request
        // would be skipped, so the state goes on and then off again; both are changes, and the
        // last one clears the keyword.
        c.request(true);
        c.request(false);
        EXPECT_FALSE(c.material->IsKeywordEnabled(c.keyword)) << c.name << ": a change is written";
    }
}

// The command gives only a direction and a running flag. The distance has to come from the run
// motion itself, so an idle or a clip that runs on the spot would leave the character short of the
// limit.
TEST_F(SampleCharacters, RunningOnRootMotionCarriesTheHumanForward) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None)));
    ASSERT_TRUE(human);
    human->GetSceneObject()->SetActive(true);
    // The test moves it, not the player's input, which would end a move it did not start.
    human->GetPlayerController()->SetEnableControl(false);
    // The start position is taken after two frames, so that any movement of the first frames after
    // switching on is not counted as running.
    RunFrames(2);
    const Vector3 start = human->GetPosition();
    human->EnqueueCommand(Make<MoveStartCommand>(Vector3::Forward(), true));
    RunSeconds(1);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    // Forward is the positive z axis, which is why the distance is read from z alone.
    EXPECT_GT(human->GetPosition().z - start.z, 2) << "a second of running";
}

// A play that is refused drops both of its callbacks. An accepted one calls exactly one of them:
// cancel when another play takes its place, end when it runs out.
TEST_F(SampleCharacters, EndCallbacksAreKeptOnlyForAPlayThatWasAccepted) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None)));
    ASSERT_TRUE(human);
    human->GetSceneObject()->SetActive(true);
    human->GetPlayerController()->SetEnableControl(false);
    RunFrames(1);
    std::vector<std::string> heard;
    // The text is captured by value because the parameter is gone when the callback runs. The list
    // is captured by reference and outlives the calls made in this test.
    const auto note = [&heard](std::string what) { return Action<>([&heard, what] { heard.push_back(what); }); };
    EXPECT_FALSE(human->PlayAnimation(MotionKey::Dodge, 0, 0, false, 0, note("refused end"), note("refused cancel")));
    ASSERT_TRUE(human->PlayAnimation(MotionKey::Attack, 0, 0, false, 0, note("first end"), note("first cancel")));
    RunFrames(2);
    // The same motion is played again two frames later, while the first is still running. This
    // must report the first as cancelled and must not mix up the callbacks of the two, although
    // their key is the same.
    ASSERT_TRUE(human->PlayAnimation(MotionKey::Attack, 0, 0, false, 0, note("second end"), note("second cancel")));
    RunSeconds(2);
    // Comparing the whole list checks the order and also what is missing: no callback of the
    // refused play, no end of the first and no cancel of the second.
    EXPECT_EQ(heard, (std::vector<std::string>{"first cancel", "second end"}));
}

TEST_F(SampleCharacters, HidingACharacterSwitchesEveryRendererOfBothModelsAndTellsOnce) {
    const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
    ASSERT_TRUE(unit);
    // The unit has not been switched on, so the search must include inactive objects or it would
    // find no renderers.
    const auto renderers = unit->GetSceneObject()->GetComponentsInChildren<Renderer>(Inactive::Include);
    ASSERT_GE(renderers.size(), 3u) << "mount, rider and weapon";
    std::vector<bool> told;
    unit->GetCharacterRenderer()->OnChangeVisible.Add(unit, [&told](bool visible) { told.push_back(visible); });
    unit->GetCharacterRenderer()->SetVisible(false);
    // Visibility is held in the enabled flag of each renderer, apart from the active state of the
    // object. That is why it can be tested here on a unit that was never activated.
    EXPECT_TRUE(std::none_of(renderers.begin(), renderers.end(), [](const auto& r) { return r->IsEnabled(); }));
    unit->GetCharacterRenderer()->SetVisible(true);
    EXPECT_TRUE(std::all_of(renderers.begin(), renderers.end(), [](const auto& r) { return r->IsEnabled(); }));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(unit->GetCharacterRenderer()->CurrentFace(), CharacterFaceType::BlinkEye) << "the rider's face";
}

// The test records each change of the face cell with its time, then reads the changes in groups of
// four: half, closed, half and normal. Index 0 is the start of the first blink, index 3 its end
// and index 4 the start of the second.
TEST_F(SampleCharacters, TheRiderBlinksFirstAfterTwoToThreeSecondsThroughTheConfiguredFacesAndAgainLater) {
    const Handle<Character> unit = ActiveRider();
    ASSERT_TRUE(unit);
    const Ptr<Material>& face = unit->GetCharacterRenderer()->SubSetting()->FaceMaterial();
    ASSERT_TRUE(face);
    // Each change of the face cell shown, with when it came.
    std::vector<std::pair<double, Vector4>> changes;
    // ActiveRider runs no frame after switching the unit on, so this time is also the start of the
    // first wait.
    const double start = Engine::Clock::Time();
    Vector4 shown = face->GetVector(ShaderProperties::MainTexST());
    const Vector4 normal = shown;
    // Ten seconds are enough even for the longest waits: 3 + 0.16 + 6 + 0.16 = 9.32 seconds for
    // two whole blinks.
    while (Engine::Clock::Time() - start < 10) {
        RunFrames(1);
        const Vector4 now = face->GetVector(ShaderProperties::MainTexST());
        if (now != shown)
            changes.emplace_back(Engine::Clock::Time() - start, now);
        shown = now;
    }
    // The configuration blinks half, closed for 0.08 s, half, each half for 0.04 s, then waits 2 to 6 s.
    ASSERT_GE(changes.size(), 8u) << "two blinks within ten seconds";
    // A change is seen only after a frame, so a measured time can be late by a part of a frame.
    // The limits allow one or two frames for that.
    constexpr double FRAME = 1.0 / 60;
    EXPECT_GE(changes[0].first, 2);
    EXPECT_LE(changes[0].first, 3 + 2 * FRAME) << "the first wait";
    const Vector4 half = changes[0].second;
    const Vector4 closed = changes[1].second;
    EXPECT_NE(half, normal);
    EXPECT_NE(closed, half);
    EXPECT_EQ(changes[2].second, half);
    EXPECT_EQ(changes[3].second, normal);
    EXPECT_NEAR(changes[1].first - changes[0].first, 0.04, 2 * FRAME);
    EXPECT_NEAR(changes[2].first - changes[1].first, 0.08, 2 * FRAME);
    // The blink lasts 0.04 + 0.08 + 0.04 = 0.16 seconds. Measuring it from the first change also
    // shows whether lateness adds up from step to step.
    EXPECT_NEAR(changes[3].first - changes[0].first, 0.16, 2 * FRAME) << "the whole blink";
    EXPECT_GE(changes[4].first - changes[3].first, 2 - FRAME);
    EXPECT_LE(changes[4].first - changes[3].first, 6 + 2 * FRAME) << "later waits follow the configuration";
    EXPECT_EQ(changes[4].second, half);
}

// The blink has to begin on the very frame on which the wait is reached and not one later. The
// frame numbers are compared exactly, which works only because 1/16 has an exact binary form and
// sums of it carry no rounding error.
TEST_F(SampleCharacters, ABlinkComesOnTheFrameThatItsWaitRunsOutOn) {
    const Handle<Character> unit = ActiveRider();
    ASSERT_TRUE(unit);
    const Ptr<Material>& face = unit->GetCharacterRenderer()->SubSetting()->FaceMaterial();
    ASSERT_TRUE(face);
    // Steps of a sixteenth of a second and draws at the middle of each range: a wait between blinks of exactly four
    // seconds, which the timer's sum of steps reaches exactly, on the 64th frame after a blink.
    Engine::Clock::UseVirtualTime(1.0 / 16);
    // The middle of the range from 2 to 6 seconds is 4, and 4 / (1/16) = 64 frames.
    Engine::Random::SetSource([] { return 0.5; });
    std::vector<int> changes;
    Vector4 shown = face->GetVector(ShaderProperties::MainTexST());
    // 300 frames are 18.75 seconds. The first wait takes at most 3 seconds or 48 frames, and two
    // further rounds of 67 frames each fit easily behind the first blink.
    for (int frame = 1; frame <= 300; ++frame) {
        RunFrames(1);
        const Vector4 now = face->GetVector(ShaderProperties::MainTexST());
        if (now != shown)
            changes.push_back(frame);
        shown = now;
    }
    // The first wait was drawn before the source was set: each frame from the end of the first blink on.
    ASSERT_GE(changes.size(), 12u);
    std::vector<int> fromFirstEnd;
    // Index 3 is the end of the first blink, and the eight changes after it make up two whole
    // blinks, so twelve changes are needed.
    for (std::size_t i = 3; i < 12; ++i)
        fromFirstEnd.push_back(changes[i] - changes[3]);
    // From the start of a blink its changes are due after 0.04, 0.12 and 0.16 seconds. Frames
    // arrive at 0.0625, 0.125 and 0.1875, so each change takes the next frame: 64, 65, 66 and 67.
    // The second round begins 64 frames after 67, at 131.
    EXPECT_EQ(fromFirstEnd, (std::vector<int>{0, 64, 65, 66, 67, 131, 132, 133, 134}));
}

TEST_F(SampleCharacters, ARiderGivenAnotherFaceStopsBlinkingUntilItIsToldToBlinkAgain) {
    const Handle<Character> unit = ActiveRider();
    ASSERT_TRUE(unit);
    const Ptr<CharacterRenderer> renderer = unit->GetCharacterRenderer();
    const Ptr<Material>& face = renderer->SubSetting()->FaceMaterial();
    ASSERT_TRUE(face);
    // How often the face cell shown changes over that many seconds.
    const auto changesOver = [&face](double seconds) {
        int changes = 0;
        Vector4 shown = face->GetVector(ShaderProperties::MainTexST());
        const double start = Engine::Clock::Time();
        while (Engine::Clock::Time() - start < seconds) {
            RunFrames(1);
            const Vector4 now = face->GetVector(ShaderProperties::MainTexST());
            changes += now != shown ? 1 : 0;
            shown = now;
        }
        return changes;
    };
    // The seven seconds watched here are longer than the longest wait of six, so a blink that was
    // still scheduled would show up in the count.
    renderer->SetFaceType(CharacterFaceType::Normal);
    EXPECT_EQ(changesOver(7), 0) << "the normal face stays";
    // BlinkEye is a face type like the others, and setting it is what starts the blinking again.
    // Code that shows another face for a while has to set it back itself.
    renderer->SetFaceType(CharacterFaceType::BlinkEye);
    // The waits between blinks are at most six seconds, and a blink shows half, closed, half and normal.
    EXPECT_GE(changesOver(7), 4) << "a whole blink";
}

// The two display recipes differ in the rider only. Neither gets the modules checked here, so code
// that handles characters in general must be ready for an empty invincible module, hate or player
// controller.
TEST_F(SampleCharacters, DisplayModelsCarryNoBattleModules) {
    const Handle<Character> mount = Build(CharacterBuilder::SimpleMountMonster(
        MountMonsterBuildParam(SAMPLE_MOUNT, MountType::Strike, 0, MonsterCategory::Normal, ElementalType::None,
                               MonsterVoiceCategory::None, 1)));
    ASSERT_TRUE(mount);
    EXPECT_FALSE(mount->Transforms()->SubCharacter()) << "no rider";
    EXPECT_FALSE(mount->GetInvincibleModule());
    EXPECT_FALSE(mount->Hate());
    const Handle<Character> rider = Build(CharacterBuilder::SimpleMountMonsterAndHuman(Unit(MountType::Strike)));
    ASSERT_TRUE(rider);
    EXPECT_TRUE(rider->Transforms()->SubCharacter());
    EXPECT_FALSE(rider->GetPlayerController());
}

/// A companion on the sample enemy's body whose skill strikes once: a healer without a mind, or an attacker with one.
struct SampleCompanion : SampleCharacters {
    // Stores the monster, the skill and the companion, then creates the parameter from a user
    // record that holds nothing but the companion's id 41. The records must come first, as the
    // role, scale, skill and AI are found through that id. A later call with another role or AI
    // stores the same ids again, and the loops below rely on the newest record being used.
    Ptr<OptionMonsterParameter> Companion(int role, int32_t aiId) {
        Store<MonsterModel>(R"({"MonsterId": 101, "ModelId": 101, "MotionId": 101, "SequenceId": 101})");
        Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId": 501, "AttackId": 20000001, "Statuses":
            [{"SkillId": 501, "LimitBreakStep": 0, "CoolTime": 10}]})");
        Store<OptionMonsterModel>(
            R"({"OptionMonsterId": 41, "MonsterId": 101, "ScaleFactor": 0.8, "Role": )" + std::to_string(role) +
            R"(, "OptionMonsterSkillId": 501, "OptionMonsterAi": {"AiId": )" + std::to_string(aiId) + "}}");
        return OptionMonsterParameter::CreateFrom(Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 41})"), 7,
                                                  OptionMonsterStandType::Right, UnitColorType::Multi2, OpmonType::Own);
    }
};

// The scale, the skill's attack id and the stand side each come from a different source: the
// companion's record, the skill's record and the arguments of CreateFrom. The test follows all
// three to the finished character.
TEST_F(SampleCompanion, ACompanionIsBuiltHiddenAtItsScaleWithItsControllerAndCannotDie) {
    const Ptr<CharacterBuilder> builder =
        CharacterBuilder::OptionMonster(OptionMonsterBuildParam(Companion(3, 0), false));
    // The AI id 0 is what leaves the tree off the list. A healer whose record names a tree does
    // load it, as a later test shows.
    EXPECT_FALSE(builder->FindAsset<OptionMonsterAIAsset>()) << "a healer has no tree to load";
    const Handle<Character> companion = Build(builder);
    ASSERT_TRUE(companion);
    // A frame runs before the check, so a module or controller that switched the companion on at
    // its first update would be noticed.
    RunFrames(1);
    EXPECT_FALSE(companion->GetSceneObject()->IsActiveSelf()) << "hidden until its skill brings it out";
    const Handle<OptionMonsterController> controller =
        companion->GetSceneObject()->GetComponent<OptionMonsterController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->StandType(), OptionMonsterStandType::Right);
    // The attack id is reached through two records: the companion 41 names the skill 501, and the
    // skill names this attack.
    EXPECT_EQ(controller->MainSkillAttackId(), 20000001);
    EXPECT_TRUE(companion->GetModule<OptionMonsterSkillModule>());
    EXPECT_TRUE(companion->GetDead().As<OptionMonsterDead>());
    EXPECT_NEAR(companion->Component::GetTransform()->LocalScale().x, 0.8f, 1e-6f);
    EXPECT_EQ(companion->CharacterType(), CharacterParameter::CharacterType::OptionMonster);
    EXPECT_TRUE(companion->Parameter()->IsOptionMonster());
}

// The asset name of the tree is the AI id filled up to six digits, so 10001 becomes opt_010001.
// The skill sequence is stored under the key OptionSkill with the attack id as its number, and a
// caller needs both to play it.
TEST_F(SampleCompanion, AnAttackerLoadsTheTreeOfItsAIAndItsSkillSequence) {
    const Ptr<CharacterBuilder> builder =
        CharacterBuilder::OptionMonster(OptionMonsterBuildParam(Companion(1, 10001), false));
    const Ptr<OptionMonsterAIAsset> tree = builder->FindAsset<OptionMonsterAIAsset>();
    ASSERT_TRUE(tree);
    const Handle<Character> companion = Build(builder);
    ASSERT_TRUE(companion);
    EXPECT_TRUE(tree->GetAsset()) << "ai/opt_010001";
    EXPECT_TRUE(companion->GetSequencePlayer()->HasMotionKey(MotionKey::OptionSkill, 20000001));
}

// A healer or a buffer uses its skill at once: its AI has no tree and no AI id even when its record names a tree
// that loaded; an attacker's has both.
TEST_F(SampleCompanion, AHealerOrBufferThinksWithoutATreeEvenWhenOneLoaded) {
    const std::pair<int, bool> roles[] = {{1, true}, {3, false}, {4, false}};
    for (const auto& [role, thinks] : roles) {
        SCOPED_TRACE(role);
        const Ptr<CharacterBuilder> builder =
            CharacterBuilder::OptionMonster(OptionMonsterBuildParam(Companion(role, 10001), false));
        // The tree is on the list for all three roles because each record names the AI 10001. The
        // role decides later, when the AI data is put together, and not when the assets are
        // chosen.
        const Ptr<OptionMonsterAIAsset> tree = builder->FindAsset<OptionMonsterAIAsset>();
        ASSERT_TRUE(tree);
        const Handle<Character> companion = Build(builder);
        ASSERT_TRUE(companion);
        EXPECT_TRUE(tree->GetAsset());
        const Ptr<AI::AIData>& ai = companion->GetSceneObject()->GetComponent<OptionMonsterController>()->Data();
        ASSERT_TRUE(ai);
        // The tree and the id go together: a role that does not think gets neither, so the id 0
        // can be relied on to mean that there is no tree.
        EXPECT_EQ(static_cast<bool>(ai->Tree), thinks);
        EXPECT_EQ(ai->AiId, thinks ? 10001 : 0);
        Destroy(companion->GetSceneObject());
        RunFrames(1);
    }
}

TEST_F(SampleCompanion, ATreeThatTheManifestLacksFailsTheBuildNamingItAndCreatesNothing) {
    ExpectError("opt_010099");
    // The loading object is used directly, since the fixture's Build expects success. The failure
    // of the tree is fatal here, unlike that of a weapon or a pattern.
    const auto loading =
        CharacterBuilder::OptionMonster(OptionMonsterBuildParam(Companion(1, 10099), false))->Build(assets);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_FALSE(loading->Succeeded());
    EXPECT_NE(loading->GetError().Message().find("opt_010099"), std::string::npos) << loading->GetError().Message();
    // Characters are created inactive, so a search that skipped inactive objects would miss one
    // that was left behind.
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include));
}

// A party unit one of whose characters cannot be built is not made, and what was built for it is removed with it.
TEST_F(SampleCompanion, AUnitWithACharacterThatFailsLeavesNothingBehind) {
    struct Case {
        const char* name;
        /// The human's model, and the companion's role and AI.
        int modelId;
        int role;
        int32_t aiId;
        const char* lost;
    };
    const Case cases[] = {
        {"a player whose model the manifest lacks", 99, 3, 0, "h_000099"},
        {"a companion whose tree the manifest lacks", 1, 1, 10099, "opt_010099"},
    };
    // The party unit below finds its members through these records: "left" leads to the companion
    // 41, and "someone" leads through the playable character 2099 to the character 2099. Only the
    // last record of each path changes from case to case, and it is stored inside the loop.
    Store<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "left", "OptionMonsterId": 41})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 2099, "CharacterId": 2099, "MountType": 1})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "someone", "PlayableCharacterId": 2099})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called for the records it stores; the parameter it returns is not needed, because the
        // manager makes its own from the party record.
        Companion(c.role, c.aiId);
        Store<CharacterModel>(R"({"CharacterId": 2099, "ModelId": )" + std::to_string(c.modelId) + "}");
        const Handle<CharacterManager> manager =
            SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>();
        // Two errors are expected for each case: one names the missing asset, and the other
        // reports that the character could not be built.
        ExpectError(c.lost);
        ExpectError("could not be built");
        // A failed unit also calls back, with an empty pointer. The flag tells that answer apart
        // from no answer yet, which the pointer alone could not do.
        bool completed = false;
        Ptr<PlayerUnit> unit;
        manager->CreatePartyUnit(
            Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "someone", "LeftUserOptionMonsterId": "left"})"),
            [&](Ptr<PlayerUnit> created) {
                completed = true;
                unit = std::move(created);
            },
            {});
        ASSERT_TRUE(RunUntil([&] { return completed; }));
        EXPECT_FALSE(unit);
        // The manager's lists are checked at once and the world only after a further frame, so the
        // manager must forget the characters without waiting for their objects to be gone. In the
        // second case the player can be built, which makes it the part that has to be removed
        // again.
        EXPECT_TRUE(manager->GetCharacterList().empty());
        EXPECT_TRUE(manager->PlayerUnitSet()->Units().empty());
        RunFrames(1);
        EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include)) << "what was built is gone too";
        Destroy(manager->GetSceneObject());
        RunFrames(1);
    }
}

// The farm's recipe takes the companion's record itself, without a user record or a parameter, and
// only the monster has to be stored for it. The record names no skill, and the list of attack
// clips is empty, not missing.
TEST_F(SampleCompanion, AFarmCompanionIdlesUnderItsFarmControllerWithoutAttacks) {
    Store<MonsterModel>(R"({"MonsterId": 101, "ModelId": 101, "MotionId": 101, "SequenceId": 101})");
    const Handle<Character> companion = Build(CharacterBuilder::FarmOptionMonster(OptionMonsterBuildParam(
        *Record<OptionMonsterModel>(R"({"OptionMonsterId": 42, "MonsterId": 101, "ScaleFactor": 0.8})"))));
    ASSERT_TRUE(companion);
    const Handle<FarmCharacterController> controller = companion->GetComponent<FarmCharacterController>();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->AttackAnimations().empty());
    EXPECT_FALSE(companion->GetModule<OptionMonsterSkillModule>()) << "no battle modules";
    EXPECT_NEAR(companion->Component::GetTransform()->LocalScale().x, 0.8f, 1e-6f);
}

// The handle ends a looping motion after a set time. The first time set wins: with 0.3 the run is
// still on after 0.2 seconds and over by 1.7, whereas the later value of 5 would have kept it
// running past the last check.
TEST_F(SampleCharacters, ATimedLoopEndEndsTheRunAfterItsSequenceTime) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None)));
    ASSERT_TRUE(human);
    human->GetSceneObject()->SetActive(true);
    human->GetPlayerController()->SetEnableControl(false);
    RunFrames(1);
    human->MoveStart(true);
    RunSeconds(0.5);
    ASSERT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    human->GetLoopEndHandle()->SetTime(0.3f);
    human->GetLoopEndHandle()->SetTime(5);
    RunSeconds(0.2);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run) << "not yet";
    RunSeconds(1.5);
    EXPECT_NE(human->CurrentSequenceType(), MotionKey::Run) << "the count that ran already was kept";
    // The time is cleared when the loop ends, so the handle can be given a new one for the next
    // loop.
    EXPECT_FALSE(human->GetLoopEndHandle()->HasTime());
}

// These two assets are parts that the human needs, so losing one fails the whole build, where a
// missing weapon costs only the weapon. The error names the asset, and no half-made character is
// left.
TEST_F(SampleCharacters, AMissingModelOrSequenceListFailsTheBuildNamingItAndCreatesNothing) {
    const std::pair<int32_t HumanBuildParam::*, const char*> cases[] = {
        {&HumanBuildParam::HumanModelId, "h_000099"},
        {&HumanBuildParam::SequenceId, "pm_00_000099_seq_list"},
    };
    for (const auto& [id, name] : cases) {
        ExpectError(name);
        PlayerBuildParam param = Unit(MountType::None);
        // The table holds pointers to members, so each case spoils one id and leaves the other as
        // Unit set it.
        param.Human.*id = 99;
        const auto loading = PlayerBuildParamExtensions::Human_NoAttack(param)->Build(assets);
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); })) << name;
        EXPECT_FALSE(loading->Succeeded()) << name;
        EXPECT_NE(loading->GetError().Message().find(name), std::string::npos) << loading->GetError().Message();
        EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include)) << name;
    }
}

// The build is cancelled before a frame has run. A cancelled load is never marked as completed, so
// code that waits for Completed alone would wait without end and has to look at Canceled too.
TEST_F(SampleCharacters, ACancelledBuildCreatesNothing) {
    const Ptr<CharacterBuilder> builder = PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None));
    const auto loading = builder->Build(assets);
    loading->Cancel();
    // Two seconds of frames give any load that was still under way the time to finish and to
    // create something by mistake.
    RunSeconds(2);
    EXPECT_TRUE(loading->Canceled());
    EXPECT_FALSE(loading->Completed());
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include));
}

// The last argument of Npc chooses the outgame model, whose name carries _og, and with it the
// module that controls the face. The weapon id is a separate choice and puts the weapon in the
// hand as on any other human.
TEST_F(SampleCharacters, AnOutgameTownspersonHasTheOutgameModelAndAFaceThatFollowsItsClips) {
    const Handle<Character> npc = Build(CharacterBuilder::Npc(
        HumanBuildParam(SAMPLE_HUMAN, 0, CharacterBodyShape::Middle, Gender::Female, SAMPLE_WEAPON, nullptr), true));
    ASSERT_TRUE(npc);
    EXPECT_FALSE(npc->GetSceneObject()->IsActiveSelf());
    const Handle<Transform> main = npc->Transforms()->MainCharacter();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->GetSceneObject()->Name().starts_with("h_000001_og")) << main->GetSceneObject()->Name();
    EXPECT_TRUE(npc->GetModule<FacialControlModule>());
    EXPECT_EQ(npc->Transforms()->Find(CharacterTransform::RIGHT_HAND_NODE)->ChildCount(), 1) << "its weapon";
    EXPECT_FALSE(npc->GetComponent<LookAtCharacterTarget>()) << "outside a town it looks at nobody";
    EXPECT_FALSE(npc->Hate());
}

// The face shown has two sources: the number in the playing clip, and the default that holds when
// the clip gives 0. The test changes one source at a time and notes the face after each frame.
TEST_F(SampleCharacters, ATownspersonsFaceFollowsItsClipsAndItsBlinkFlagFromFrameToFrame) {
    const Handle<Character> npc = Build(CharacterBuilder::Npc(
        HumanBuildParam(SAMPLE_HUMAN, 0, CharacterBodyShape::Middle, Gender::Female, SAMPLE_WEAPON, nullptr), true));
    ASSERT_TRUE(npc);
    npc->GetSceneObject()->SetActive(true);
    const Ptr<FacialControlModule> facial = npc->GetModule<FacialControlModule>();
    const Ptr<CharacterRenderer> renderer = npc->GetCharacterRenderer();
    const Handle<AnimationPlayer> player = npc->GetSequencePlayer()->MainAnimationPlayer();
    ASSERT_TRUE(facial && renderer && player);
    // Makes a looping clip of one second whose curve has the same value at both ends, so the face
    // number stays constant however long it plays.
    const auto faceClip = [](float face) {
        return Make<AnimationSet>(
            "face", Make<AnimationClip>(ClipData{.fields = {{.field = FacialAnimationPropertyHandleJob::FACE_NUMBER,
                                                             .curve = Curve::Linear(0, face, 1, face)}},
                                                 .loop = true,
                                                 .length = 1}));
    };
    std::vector<CharacterFaceType> faces;
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Only a face that differs from the last one is added. A single wrong frame between
            // two changes would therefore appear as an extra entry, and the comparison of the
            // whole list would fail.
            if (faces.empty() || faces.back() != renderer->CurrentFace())
                faces.push_back(renderer->CurrentFace());
        }
    };
    run(3);
    // Frames that change nothing come between each change and the next.
    facial->SetDefaultFacialBlinkEyes();
    run(3);
    player->PlayImmediate(faceClip(3));
    run(3);
    // A face number of 0 returns the face to the default set earlier, BlinkEye, and not to the
    // Normal face shown at the start.
    player->PlayImmediate(faceClip(0));
    run(3);
    EXPECT_THAT(faces, testing::ElementsAre(CharacterFaceType::Normal, CharacterFaceType::BlinkEye,
                                            CharacterFaceType::SmallOpenMouth, CharacterFaceType::BlinkEye));
}

// The counterpart of the outgame townsperson: the flag is false and the weapon id is 0. An id of 0
// asks for no weapon and reports nothing, unlike the id of a weapon that cannot be found.
TEST_F(SampleCharacters, APlainTownspersonHasTheInGameModelAndNoFacialControl) {
    const Handle<Character> npc = Build(CharacterBuilder::Npc(
        HumanBuildParam(SAMPLE_HUMAN, 0, CharacterBodyShape::Middle, Gender::Male, 0, nullptr), false));
    ASSERT_TRUE(npc);
    EXPECT_FALSE(npc->Transforms()->MainCharacter()->GetSceneObject()->Name().starts_with("h_000001_og"));
    EXPECT_FALSE(npc->GetModule<FacialControlModule>());
    EXPECT_EQ(npc->Transforms()->Find(CharacterTransform::RIGHT_HAND_NODE)->ChildCount(), 0) << "no weapon";
}

// The farm's controller plays clips directly, so the test checks the clips it was given besides
// the modules of the character.
TEST_F(SampleCharacters, AFarmMountMonsterStandsAtItsOwnSizeUnderItsFarmController) {
    // The combo has two entries, and each becomes one motion list of the attack asset and one clip
    // in the controller. The counts of 2 below follow from it.
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {0, 1});
    MountMonsterBuildParam param(SAMPLE_MOUNT, MountType::Strike, 0, MonsterCategory::Rare, ElementalType::Fire,
                                 MonsterVoiceCategory::None, 1);
    // The scale differs from 1 only so that the check below can show that it is not applied.
    param.Monster.Scale = 2.5f;
    const Ptr<CharacterBuilder> builder = CharacterBuilder::FarmMountMonster(param);
    const Handle<Character> mount = Build(builder);
    ASSERT_TRUE(mount);
    const Ptr<PlayerAttackAnimationAsset> attacks = builder->FindAsset<PlayerAttackAnimationAsset>();
    ASSERT_TRUE(attacks);
    EXPECT_EQ(attacks->MotionLists().size(), 2u);
    // Without a rider the second set of lists is absent and not just empty, so it must be tested
    // before it is read.
    EXPECT_FALSE(attacks->SubMotionLists()) << "no rider's lists without a rider";
    EXPECT_EQ(mount->Component::GetTransform()->LocalScale(), Vector3::One()) << "the farm ignores the part's scale";
    EXPECT_FALSE(mount->Transforms()->SubCharacter()) << "no rider";
    const Handle<FarmCharacterController> controller = mount->GetComponent<FarmCharacterController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetCharacter(), mount);
    for (const char* action : {"idle_001", "run_f", "walk_f", "fall", "dodge", "faceup_rise"}) {
        const Ptr<CharacterAnimationSet> set = controller->CommonAnimation(action);
        ASSERT_TRUE(set) << action;
        EXPECT_TRUE(set->Main()) << action;
        EXPECT_FALSE(set->Sub()) << action << ": a mount alone plays no rider's clips";
    }
    // An action that the lists lack gives an empty pointer and no error, so callers have to test
    // for it.
    EXPECT_FALSE(controller->CommonAnimation("step_r")) << "the sample's lists have no side steps";
    ASSERT_EQ(controller->AttackAnimations().size(), 2u) << "one clip of each tap attack";
    EXPECT_GT(controller->AttackAnimations().front()->Length(), 0);
    EXPECT_TRUE(mount->Optional().Blow.IsAttached());
    EXPECT_TRUE(mount->Optional().Step.IsAttached());
    EXPECT_TRUE(mount->GetSequencePlayer()->HasMotion(MotionKeyToString::GetPlayerAttackString(1))) << "its tap combo";
    EXPECT_TRUE(mount->GetCharacterRenderer()->MainSetting());
}

// With a rider the attack asset holds two sets of lists, and clips at the same index belong
// together. The single combo entry gives one list on each side and one pair in the controller; a
// rider's list that was shorter or in another order would leave the mount's clip without its
// partner.
TEST_F(SampleCharacters, AFarmRiderPairsTheMountsAttackClipsWithTheRidersOfTheSamePlace) {
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {0});
    PlayerBuildParam param = Unit(MountType::Strike);
    // The human of this recipe also carries a character record, whose model id is set to the same
    // sample human as the part itself.
    param.Human.CharacterModel = Make<CharacterModel>();
    param.Human.CharacterModel->ModelId = SAMPLE_HUMAN;
    const Ptr<CharacterBuilder> builder = CharacterBuilder::FarmMountmonsterAndHuman(param);
    const Handle<Character> rider = Build(builder);
    ASSERT_TRUE(rider);
    EXPECT_TRUE(rider->Transforms()->SubCharacter());
    const Ptr<PlayerAttackAnimationAsset> attacks = builder->FindAsset<PlayerAttackAnimationAsset>();
    ASSERT_TRUE(attacks);
    ASSERT_EQ(attacks->MotionLists().size(), 1u);
    ASSERT_TRUE(attacks->SubMotionLists()) << "a rider's lists beside the mount's";
    ASSERT_EQ(attacks->SubMotionLists()->size(), 1u);
    EXPECT_TRUE(attacks->SubMotionLists()->front()->GetLoadAsset());
    const Handle<FarmCharacterController> controller = rider->GetComponent<FarmCharacterController>();
    ASSERT_TRUE(controller);
    const Ptr<CharacterAnimationSet> idle = controller->CommonAnimation("idle_001");
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->Sub()) << "the rider's idle";
    ASSERT_EQ(controller->AttackAnimations().size(), 1u);
    EXPECT_TRUE(controller->AttackAnimations().front()->Sub()) << "the rider's attack clip";
    Ptr<ChangeableWeapon> weapon;
    ASSERT_TRUE(rider->Optional().Weapon.TryGetModule(weapon));
    // Both are needed to keep the weapon visible: it is active now, and it will not be put away by
    // itself later.
    EXPECT_FALSE(weapon->AutoUnequip()) << "the weapon stays in hand";
    EXPECT_TRUE(weapon->IsActive());
}

// The build leaves the mount in its talk idle without a call to play it. The plain Idle key leads
// to the same action, so a return to Idle does not bring back the ordinary stance.
TEST_F(SampleCharacters, ATalkingMountMonsterStandsInItsTalkIdle) {
    const Handle<Character> mount = Build(CharacterBuilder::SimpleTalkMountMonster(
        MountMonsterBuildParam(SAMPLE_MOUNT, MountType::Strike, 0, MonsterCategory::Normal, ElementalType::None,
                               MonsterVoiceCategory::None, 1)));
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->CurrentSequenceType(), MotionKey::TalkIdle);
    EXPECT_EQ(mount->GetSequencePlayer()->GetActionName(MotionKey::Idle, 0), "talk_idle");
}

} // namespace
} // namespace Velk
