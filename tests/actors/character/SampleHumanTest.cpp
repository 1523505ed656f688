#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/character/Placeholders.h"
#include "actors/control/PlayerController.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/SkillModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"
#include "support/game/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int SAMPLE_HUMAN = 1;
constexpr int SAMPLE_MOUNT = 1;
constexpr int SAMPLE_WEAPON = 1;
/// The sample human's one attack.
constexpr int SAMPLE_ATTACK = 0;
constexpr int MISSING_ATTACK = 999;
constexpr int COST = 5;

Ptr<PlayerSkillModel> Skill(int attackId) {
    const auto skill = Make<PlayerSkillModel>();
    skill->PlayerSkillId = 7;
    const auto status = Make<PlayerSkillStatusModel>();
    status->PlayerSkillId = 7;
    status->AttackId = attackId;
    status->ConsumedSp = COST;
    skill->Statuses.push_back(status);
    return skill;
}

/// The sample human on foot, shown, with a status and without the player's input.
struct SampleHuman : testing::Test {
    SampleHuman() {
        PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, MountType::None, 0,
                               CharacterBodyShape::Middle, MonsterCategory::Normal, nullptr);
        param.PlayerParameter = Make<PlayerParameter>();
        const auto loading = PlayerBuildParamExtensions::Human_NoAttack(param)->Build(assets);
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
        EXPECT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        human = loading->GetValue();
        human->GetSceneObject()->SetActive(true);
        human->GetPlayerController()->SetEnableControl(false);
        human->SetParameter(Make<CharacterStatus>(1000, 100, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            human->Parameter(), nullptr);
        RunFrames(1);
    }

    int Sp() const { return human->Status()->Sp(); }

    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> human;
};

TEST_F(SampleHuman, ASkillTakesItsSpWhenItPlaysUnlessItPaysByItselfOrIsRefused) {
    ASSERT_TRUE(human && human->Status());
    human->Status()->SetSp(human->Status()->SpMax());
    const int full = Sp();
    ASSERT_GE(full, 2 * COST);
    std::vector<std::string> heard;
    human->onPrePlayAttack.Add(human, [&heard](const Ptr<ISkillModel>&) { heard.push_back("before"); });
    human->onPlayActionWithModel.Add(human, [&heard](const Ptr<ISkillModel>&) { heard.push_back("played"); });

    const Ptr<PlayerSkillModel> skill = Skill(SAMPLE_ATTACK);
    human->PlaySkillAction(skill, SAMPLE_ATTACK, false, false, 0, 0, nullptr);
    EXPECT_EQ(Sp(), full - COST);
    EXPECT_EQ(human->NowAttackSkill(), skill);
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "played"}));
    RunSeconds(3);

    const auto paidByModule = Make<SkillModuleStatusModel>(skill->PlayerSkillStatus(), skill);
    human->PlaySkillAction(paidByModule, SAMPLE_ATTACK, false, false, 0, 0, nullptr);
    EXPECT_EQ(Sp(), full - COST) << "the module pays for its own";
    RunSeconds(3);

    human->PlaySkillAction(Skill(MISSING_ATTACK), MISSING_ATTACK, false, false, 0, 0, nullptr);
    EXPECT_EQ(Sp(), full - COST) << "nothing played, nothing paid";
}

TEST_F(SampleHuman, ALoopThatEndsOnALostTargetRunsWhileAnyTargetObjectCanBeTargeted) {
    const Handle<DummyTransformTarget> point = SceneObject::Create("Point")->AddComponent<DummyTransformTarget>();
    human->GetTargeting()->SetTarget(Handle<ITargetable>(point));
    human->MoveStart(true);
    RunSeconds(0.5);
    ASSERT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    human->GetLoopEndHandle()->SetLostTarget();
    RunSeconds(0.5);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run) << "a target that is not a character is a target too";
    Destroy(point->GetSceneObject());
    RunSeconds(1.5);
    EXPECT_NE(human->CurrentSequenceType(), MotionKey::Run) << "gone, so lost";
}

} // namespace
} // namespace Velk
