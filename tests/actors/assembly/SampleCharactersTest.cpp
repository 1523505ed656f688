#include "actors/appearance/ShaderProperties.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/control/PlayerController.h"
#include "actors/players/PlayerParameter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"
#include "support/game/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int SAMPLE_HUMAN = 1;
constexpr int SAMPLE_MOUNT = 1;
constexpr int SAMPLE_WEAPON = 1;

struct SampleCharacters : testing::Test {
    Handle<Character> Build(const Ptr<CharacterBuilder>& builder) {
        const auto loading = builder->Build(assets);
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
        EXPECT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        return loading->GetValue();
    }

    static PlayerBuildParam Unit(MountType mountType) {
        PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, mountType, 0, CharacterBodyShape::Middle,
                               MonsterCategory::Normal, nullptr);
        param.PlayerParameter = Make<PlayerParameter>();
        return param;
    }

    Handle<ResourceManager> assets = StartAssets();
};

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
    EXPECT_EQ(human->GetSequencePlayer()->GetActionName(MotionKey::Idle, 0), "town_idle");
    EXPECT_EQ(human->GetSequencePlayer()->GetActionName(MotionKey::Run, 1), "town_run_f") << "no personality";
    EXPECT_TRUE(human->GetDead()) << "every character has a death module";
}

TEST_F(SampleCharacters, AMountedUnitCarriesItsRiderOnTheMountNode) {
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1});
    const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
    ASSERT_TRUE(unit);
    const Handle<Transform> rider = unit->Transforms()->SubCharacter();
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->Parent()->GetSceneObject()->Name(), CharacterTransform::MOUNT_NODE);
    EXPECT_TRUE(unit->Transforms()->FindSub(CharacterTransform::RIGHT_HAND_NODE)->ChildCount() == 1);
    EXPECT_TRUE(unit->GetSequencePlayer()->HasMotionKey(MotionKey::Attack, 1));
}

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
    EXPECT_EQ(face->GetVector(ShaderProperties::MainTexST()),
              Vector4(RendererSetting::FACE_WIDTH, RendererSetting::FACE_WIDTH, 0, 0))
        << "the normal face, ready to blink";
    for (const Ptr<RendererSetting>& setting : {renderer->MainSetting(), renderer->SubSetting()})
        for (const auto& slots : setting->Materials())
            for (const Ptr<Material>& material : slots) {
                EXPECT_TRUE(material->Name().ends_with(" (Instance)"));
                EXPECT_TRUE(material->GetShader()->Name().ends_with(RendererSetting::StandardShaderToken));
            }
    renderer->SetTransparency(0.5f);
    EXPECT_TRUE(face->IsKeywordEnabled("TRANSPARENT")) << "transparency reaches both models";
}

TEST_F(SampleCharacters, RunningOnRootMotionCarriesTheHumanForward) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None)));
    ASSERT_TRUE(human);
    human->GetSceneObject()->SetActive(true);
    // The test moves it, not the player's input, which would end a move it did not start.
    human->GetPlayerController()->SetEnableControl(false);
    RunFrames(2);
    const Vector3 start = human->GetPosition();
    human->EnqueueCommand(Make<MoveStartCommand>(Vector3::Forward(), true));
    RunSeconds(1);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    EXPECT_GT(human->GetPosition().z - start.z, 2) << "a second of running";
}

TEST_F(SampleCharacters, EndCallbacksAreKeptOnlyForAPlayThatWasAccepted) {
    const Handle<Character> human = Build(PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None)));
    ASSERT_TRUE(human);
    human->GetSceneObject()->SetActive(true);
    human->GetPlayerController()->SetEnableControl(false);
    RunFrames(1);
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) { return Action<>([&heard, what] { heard.push_back(what); }); };
    EXPECT_FALSE(human->PlayAnimation(MotionKey::Dodge, 0, 0, false, 0, note("refused end"), note("refused cancel")));
    ASSERT_TRUE(human->PlayAnimation(MotionKey::Attack, 0, 0, false, 0, note("first end"), note("first cancel")));
    RunFrames(2);
    ASSERT_TRUE(human->PlayAnimation(MotionKey::Attack, 0, 0, false, 0, note("second end"), note("second cancel")));
    RunSeconds(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first cancel", "second end"}));
}

TEST_F(SampleCharacters, HidingACharacterSwitchesEveryRendererOfBothModelsAndTellsOnce) {
    const Handle<Character> unit = Build(CharacterBuilder::Player(Unit(MountType::Strike)));
    ASSERT_TRUE(unit);
    const auto renderers = unit->GetSceneObject()->GetComponentsInChildren<Renderer>(Inactive::Include);
    ASSERT_GE(renderers.size(), 3u) << "mount, rider and weapon";
    std::vector<bool> told;
    unit->GetCharacterRenderer()->OnChangeVisible.Add(unit, [&told](bool visible) { told.push_back(visible); });
    unit->GetCharacterRenderer()->SetVisible(false);
    EXPECT_TRUE(std::none_of(renderers.begin(), renderers.end(), [](const auto& r) { return r->IsEnabled(); }));
    unit->GetCharacterRenderer()->SetVisible(true);
    EXPECT_TRUE(std::all_of(renderers.begin(), renderers.end(), [](const auto& r) { return r->IsEnabled(); }));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(unit->GetCharacterRenderer()->CurrentFace(), CharacterFaceType::BlinkEye) << "the rider's face";
}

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
    RunSeconds(0.2);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run) << "not yet";
    RunSeconds(1.5);
    EXPECT_NE(human->CurrentSequenceType(), MotionKey::Run);
}

TEST_F(SampleCharacters, AMissingModelFailsTheBuildNamingItAndCreatesNothing) {
    ExpectError("h_000099");
    PlayerBuildParam param = Unit(MountType::None);
    param.Human.HumanModelId = 99;
    const auto loading = PlayerBuildParamExtensions::Human_NoAttack(param)->Build(assets);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_FALSE(loading->Succeeded());
    EXPECT_NE(loading->GetError().Message().find("h_000099"), std::string::npos) << loading->GetError().Message();
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include));
}

TEST_F(SampleCharacters, ACancelledBuildCreatesNothing) {
    const Ptr<CharacterBuilder> builder = PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::None));
    const auto loading = builder->Build(assets);
    loading->Cancel();
    RunSeconds(2);
    EXPECT_TRUE(loading->Canceled());
    EXPECT_FALSE(loading->Completed());
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include));
}

} // namespace
} // namespace Velk
