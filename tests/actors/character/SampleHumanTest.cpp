/*
 * Plays skills and looping motions on a fully built sample human and checks its SP, the skill held
 * as playing now, the event callbacks and the moment a loop stops. The fixture builds and shows
 * the human, and each test then issues its actions directly and moves time on with the frame
 * helpers. Skill records are made in memory, so a test that needs one to play first adds a
 * sequence under the motion name of the skill's status. Costs and the playing skill are read
 * straight after the call, ends only after time has run.
 */
#include "support/game/SampleHuman.h"
#include "actors/character/Character.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/character/Placeholders.h"
#include "actors/control/PlayerController.h"
#include "actors/skills/SkillModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

/// A skill's attack, which the sample human plays with the swing of its town attack.
constexpr int SAMPLE_ATTACK = 5;
// LearntSkill adds a sequence for SAMPLE_ATTACK alone, so a skill with this id finds no motion to
// play.
constexpr int MISSING_ATTACK = 999;
constexpr int COST = 5;

// Builds a skill with a single status, which the tests read back through PlayerSkillStatus(). The
// same id goes into both records so that they belong together.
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
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed build returns early
    // and leaves the handle null for the test body to find.
    SampleHuman() {
        human = BuildSampleHuman(assets);
        if (!human)
            return;
        human->GetSceneObject()->SetActive(true);
        human->GetPlayerController()->SetEnableControl(false);
        human->SetParameter(Make<CharacterStatus>(1000, 100, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            human->Parameter(), nullptr);
        RunFrames(1);
    }

    int Sp() const { return human->Status()->Sp(); }

    /// A skill whose status's motion the human has, under the name that the status gives it.
    Ptr<PlayerSkillModel> LearntSkill() const {
        // Borrows the clip and animations of attack 0 and registers them again under the motion
        // name of the skill's own status. The check is an EXPECT because ASSERT macros cannot sit
        // in a function that returns a value; the if below then keeps a null swing from being
        // used.
        const Ptr<PlayerSkillModel> skill = Skill(SAMPLE_ATTACK);
        const Ptr<SequencePlayer>& sequences = human->GetSequencePlayer();
        const Ptr<SequenceAsset> swing = sequences->FindSequence(GetActionName(MotionKey::Attack, 0));
        EXPECT_TRUE(swing);
        if (swing)
            sequences->AddSequence(SequenceSet::CreateAssetRuntime(skill->PlayerSkillStatus()->GetMotionName(),
                                                                   swing->GetSequence(0)->AnimationClipId()),
                                   swing->Animations(), nullptr);
        return skill;
    }

    // Declared before the human because the constructor body needs it to build one; members are
    // destroyed in reverse, so it also outlasts the human's handle.
    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> human;
};

TEST_F(SampleHuman, ASkillTakesItsSpWhenItPlaysUnlessItPaysByItselfOrIsRefused) {
    ASSERT_TRUE(human && human->Status());
    human->Status()->SetSp(human->Status()->SpMax());
    const int full = Sp();
    // Room for two costs: after the first skill at least 5 SP remain, so an unchanged value after
    // the second play means that it was not charged, not that it was too dear.
    ASSERT_GE(full, 2 * COST);
    std::vector<std::string> heard;
    // Both callbacks write to one list, so the comparison below checks their order as well as that
    // each was heard once.
    human->onPrePlayAttack.Add(human, [&heard](const Ptr<ISkillModel>&) { heard.push_back("before"); });
    human->onPlayActionWithModel.Add(human, [&heard](const Ptr<ISkillModel>&) { heard.push_back("played"); });

    const Ptr<PlayerSkillModel> skill = LearntSkill();
    human->PlayAction(skill, false, false, 0, 0, nullptr);
    EXPECT_EQ(Sp(), full - COST);
    EXPECT_EQ(human->NowAttackSkill(), skill);
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "played"}));
    // Lets the swing run out, so that the next play does not meet an action still going on.
    RunSeconds(3);

    // Wraps the same skill and status, so the motion stays the same and only the kind of model
    // differs from the first play.
    const auto paidByModule = Make<SkillModuleStatusModel>(skill->PlayerSkillStatus(), skill);
    human->PlayAction(paidByModule, false, false, 0, 0, nullptr);
    EXPECT_EQ(Sp(), full - COST) << "the module pays for its own";
    RunSeconds(3);

    // Asserted before the refused play: a skill still held here would make the null check after it
    // say nothing about the refusal.
    ASSERT_EQ(human->NowAttackSkill(), nullptr) << "cleared when the action ended";
    human->PlayAction(Skill(MISSING_ATTACK), false, false, 0, 0, nullptr);
    EXPECT_EQ(Sp(), full - COST) << "nothing played, nothing paid";
    EXPECT_EQ(human->NowAttackSkill(), nullptr) << "nor taken as the attack playing now";
}

TEST_F(SampleHuman, ASkillPlaysByItsOwnNameWhateverReplacesTheAttackKey) {
    const std::string run = GetActionName(MotionKey::Run, 1);
    ASSERT_TRUE(human->GetSequencePlayer()->HasMotion(run));
    // From here the Attack key leads to the run's motion. A skill looked up by that key would show
    // the run's name in the check below, not its own.
    human->GetSequencePlayer()->SetForceChangeKeyName(MotionKey::Attack, run);
    human->PlayAction(LearntSkill(), false, false, 0, 0, nullptr);
    RunFrames(2);
    ASSERT_TRUE(human->GetSequencePlayer()->CurrentSequenceSet());
    EXPECT_EQ(human->GetSequencePlayer()->CurrentSequenceSet()->GetSequenceSet()->ActionName(),
              Skill(SAMPLE_ATTACK)->PlayerSkillStatus()->GetMotionName());
}

TEST_F(SampleHuman, ALongTapPlaysItsStatusFromTheStartTakesNoSpAndAlwaysEnds) {
    human->Status()->SetSp(human->Status()->SpMax());
    const int full = Sp();
    const Ptr<PlayerSkillModel> skill = LearntSkill();
    std::vector<std::pair<MotionKey, int>> played;
    // Records the key and index announced for the play. The long tap is reported as attack 0,
    // although its motion is found by the status's name.
    human->onPlayAction.Add(human, [&played](MotionKey key, int index) { played.emplace_back(key, index); });
    int ended = 0;
    human->PlayLongTapAction(skill, skill->PlayerSkillStatus(), {human, [&ended] { ++ended; }});
    EXPECT_EQ(Sp(), full);
    EXPECT_EQ(human->NowAttackSkill(), skill);
    EXPECT_EQ(played, (std::vector<std::pair<MotionKey, int>>{{MotionKey::Attack, 0}}));
    RunFrames(2);
    // Moving off two frames into the swing cuts it short, long before it would end by itself.
    human->MoveStart(true);
    RunSeconds(0.5);
    EXPECT_EQ(ended, 1) << "a cancel ends it too";
    EXPECT_EQ(human->NowAttackSkill(), nullptr);

    // A counter of its own for the second play, so that a late repeat of the first callback would
    // show as ended reaching 2.
    int endedAgain = 0;
    human->PlayLongTapAction(skill, skill->PlayerSkillStatus(), {human, [&endedAgain] { ++endedAgain; }});
    RunSeconds(3);
    EXPECT_EQ(endedAgain, 1) << "each play hears of its own end, when it comes";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(human->NowAttackSkill(), nullptr);
}

TEST_F(SampleHuman, ALoopThatEndsOnALostTargetRunsWhileAnyTargetObjectCanBeTargeted) {
    // A target with a transform but no character behind it, which tells losing the target apart
    // from merely having no character as target.
    const Handle<DummyTransformTarget> point = SceneObject::Create("Point")->AddComponent<DummyTransformTarget>();
    human->GetTargeting()->SetTarget(Handle<ITargetable>(point));
    human->MoveStart(true);
    RunSeconds(0.5);
    ASSERT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    // Set while the target still exists, so the run has to go on until the object is destroyed
    // below.
    human->GetLoopEndHandle()->SetLostTarget();
    RunSeconds(0.5);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run) << "a target that is not a character is a target too";
    Destroy(point->GetSceneObject());
    RunSeconds(1.5);
    EXPECT_NE(human->CurrentSequenceType(), MotionKey::Run) << "gone, so lost";
}

TEST_F(SampleHuman, ALoopThatEndsOnTheGroundWaitsAFifthOfASecondOfItsSequenceWhenItStartsGrounded) {
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetLayer(LayerDefine::Ground);
    // The box is 1 high and centred at -0.5, so its top lies at height 0, under the human's feet.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    human->MoveStart(true);
    RunSeconds(0.5);
    ASSERT_TRUE(human->IsGrounded());
    ASSERT_EQ(human->CurrentSequenceType(), MotionKey::Run);
    human->GetLoopEndHandle()->SetOnGrounded();
    // Half of the fifth of a second has passed, so the human is on the ground but the loop must
    // still hold.
    RunSeconds(0.1);
    EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Run) << "not yet";
    EXPECT_TRUE(human->GetLoopEndHandle()->HasOnGrounded());
    RunSeconds(1.5);
    EXPECT_NE(human->CurrentSequenceType(), MotionKey::Run);
    EXPECT_FALSE(human->GetLoopEndHandle()->HasOnGrounded()) << "both waits are dropped once it ends";
}

} // namespace
} // namespace Velk
