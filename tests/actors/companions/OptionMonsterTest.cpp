/*
 * Summons a companion through a rig and follows it from the reserve to the vanish: what the
 * reserve answers, where the companion appears, when its skill plays and how long the skill stays
 * locked. A reserve shows the companion and locks its main skill; an attacker then waits for its
 * behaviour tree, while a healer plays at once. The vanish hides it and starts the cool time,
 * after which the lock opens. Time moves only through the frame helpers, so checks sit just before
 * and just after a deadline. The last test covers a separate component that takes a model's
 * hovering height off its position.
 */
#include "actors/companions/OptionMonsterController.h"

#include "actors/ai/AIData.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/DummyDead.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/CompanionRig.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Result = OptionMonsterSkillReserveResult;

constexpr int32_t NO_VANISH_ATTACK_ID = CompanionRig::NO_VANISH_ATTACK_ID;

TEST(OptionMonsterTest, AnAttackerWaitsForItsTreeAndASecondReserveFindsItsSkillLocked) {
    // The rig's defaults give an attacker on the left side with nobody on the right, which is why
    // the two CanUse calls differ from the start.
    CompanionRig attacker;
    EXPECT_FALSE(attacker.Shown()) << "hidden until used";
    EXPECT_TRUE(attacker.unitModule->CanUseLeftOpmonSkill());
    EXPECT_FALSE(attacker.unitModule->CanUseRightOpmonSkill()) << "no companion on the right";
    EXPECT_EQ(attacker.Reserve(), Result::Reserve);
    EXPECT_TRUE(attacker.controller->IsReserveSkill());
    EXPECT_TRUE(attacker.Shown());
    EXPECT_TRUE(attacker.companion->GetSuperArmor()->IsActive());
    EXPECT_TRUE(attacker.controller->GetMainSkill()->IsLock());
    // The lock set by the reserve closes the unit's side as well, so the button state and the
    // second reserve agree.
    EXPECT_FALSE(attacker.unitModule->CanUseLeftOpmonSkill());
    EXPECT_EQ(attacker.Reserve(), Result::Failed) << "a second reserve finds the skill locked";
}

// One rig for each test: the character registry is a single one.

TEST(OptionMonsterTest, AHealerPlaysItsSkillAtOnceOnTheLeader) {
    CompanionRig healer({.role = 3});
    EXPECT_EQ(healer.Reserve(), Result::Immediate);
    // The reserve has already answered Immediate, but the motion and target are read only after a
    // frame has run.
    RunFrames();
    EXPECT_EQ(healer.companion->CurrentSequenceType(), MotionKey::OptionSkill);
    EXPECT_EQ(healer.companion->GetTargeting()->TargetCharacter(), healer.player) << "it heals the leader";
}

TEST(OptionMonsterTest, AnAiKindOutsideOneToSixPlaysAtOnce) {
    // Announced before the rig exists, so that an error logged while it is being built is already
    // expected.
    ExpectError("has the AI id 70001 of no AI kind");
    CompanionRig unknown({.aiId = 70001});
    EXPECT_EQ(unknown.Reserve(), Result::Immediate);
}

TEST(OptionMonsterTest, AMissingSkillFailsEveryReserve) {
    ExpectError("has no skill 999");
    CompanionRig missing({.skillId = 999});
    EXPECT_EQ(missing.Reserve(), Result::Failed);
    EXPECT_FALSE(missing.Shown());
}

TEST(OptionMonsterTest, ItComesOutOnItsSideAheadOfTheLeaderOnTheGround) {
    CompanionRig rig;
    rig.Reserve();
    // Two to the left for each one ahead, scaled to the pop distance: (-2, 0, 1) has a length of
    // about 2.24, so the direction is roughly (-0.89, 0, 0.45). No leader position is added
    // because the leader stands at the origin.
    const Vector3 left = Vector3(-2, 0, 1).Normalized() * OptionMonsterController::POP_DISTANCE_FROM_PLAYER;
    EXPECT_TRUE(IsNear(rig.companion->GetPosition(), left));
}

TEST(OptionMonsterTest, WhenWallsBlockEverySpotItComesOutOnTheRouteBehindTheLeader) {
    CompanionRig walled;
    // Walls ahead, to the left and behind, each 2 m from the leader.
    for (const auto& [at, size] : {std::pair(Vector3{0, 2, 2.5f}, Vector3{10, 4, 1}),
                                   {Vector3{-2.5f, 2, 0}, Vector3{1, 4, 10}},
                                   {Vector3{0, 2, -2.5f}, Vector3{10, 4, 1}}}) {
        const Handle<SceneObject> wall = SceneObject::Create("Wall");
        // The walls go on the obstacle layer, unlike the ground that a companion may stand on.
        wall->SetLayer(LayerDefine::Obstacles);
        wall->GetTransform()->SetPosition(at);
        wall->AddComponent<BoxCollider>()->SetSize(size);
    }
    // Gives the new colliders a frame before the reserve looks for a free spot.
    RunFrames();
    walled.Reserve();
    // This lies beyond the wall behind, whose far face is at z = -3. It is the same point that a
    // companion without a side warps to at full distance.
    EXPECT_TRUE(IsNear(walled.companion->GetPosition(), {0, 0, -6}));
}

TEST(OptionMonsterTest, EachSideWarpsAheadToItsSideAndACompanionWithoutASideBehind) {
    CompanionRig rig;
    // The argument scales the whole offset. At 1 the left side gives (-3, 0, 6); at 0.5 the right
    // side gives half of (3, 0, 6), which is (1.5, 0, 3).
    EXPECT_TRUE(IsNear(rig.controller->GetDefaultWarpPosition(1), {-3, 0, 6}));
    EXPECT_TRUE(IsNear(rig.controller->GetPlayerRelativePosition(), {-3, 0, 6}));
    rig.controller->SetStandType(OptionMonsterStandType::Right);
    EXPECT_TRUE(IsNear(rig.controller->GetDefaultWarpPosition(0.5f), {1.5f, 0, 3}));
    rig.controller->SetStandType(OptionMonsterStandType::None);
    EXPECT_TRUE(IsNear(rig.controller->GetDefaultWarpPosition(1), {0, 0, -6}));
}

TEST(OptionMonsterTest, ACompanionThatNeverStartsItsSkillVanishesAfterFiveSecondsAndItsCoolTimeRuns) {
    CompanionRig rig;
    rig.Reserve();
    // The two waits straddle the five seconds: 4.875 is just short, and 0.25 more makes 5.125.
    RunSeconds(4.875);
    EXPECT_TRUE(rig.Shown());
    RunSeconds(0.25);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.controller->IsReserveSkill());
    const Ptr<AI::AISkillInfo> main = rig.controller->GetMainSkill();
    EXPECT_FALSE(main->IsRunning);
    // About 0.125 s of the 10 have gone by since the vanish, so some 9.875 should be left; the
    // bound leaves room for frame steps.
    EXPECT_GT(main->RemainingTime, 9.5f) << "10 s of cool time from the vanish";
    RunSeconds(10);
    EXPECT_FALSE(main->IsLock());
    // The single reserve counts as one use, even though the skill itself never started.
    EXPECT_EQ(main->UseLockCount, 1);
}

TEST(OptionMonsterTest, ALimitBrokenCompanionFightsWithItsStepsCoolTime) {
    CompanionRig rig({.limitBreakStep = 2});
    const Ptr<AI::AISkillInfo> main = rig.controller->GetMainSkill();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->CoolTime, 8) << "two steps take two seconds off the cool time of 10";
    rig.Reserve();
    // Just past the vanish at five seconds, so about 7.875 of the 8 seconds remain, between the
    // two bounds below.
    RunSeconds(5.125);
    ASSERT_FALSE(rig.Shown());
    EXPECT_GT(main->RemainingTime, 7.5f);
    EXPECT_LE(main->RemainingTime, 8);
}

/// Reserves a healer's skill of that vanish wait time and tells whether it shows at the two moments after.
void ExpectShownThenGone(float vanishWaitTime, double shownAt, double goneBy) {
    // A healer starts its skill with the reserve, so both moments can be counted from there.
    // goneBy must be later than shownAt because only the difference is run: 2.75 and then 0.5 for
    // a wait of 3.
    CompanionRig rig({.role = 3, .vanishWaitTime = vanishWaitTime});
    rig.Reserve();
    RunSeconds(shownAt);
    EXPECT_TRUE(rig.Shown());
    RunSeconds(goneBy - shownAt);
    EXPECT_FALSE(rig.Shown());
}

TEST(OptionMonsterTest, ASkillWithAWaitTimeVanishesThatLongAfterItStarted) {
    ExpectShownThenGone(3, 2.75, 3.25);
}

TEST(OptionMonsterTest, ASkillWithoutAWaitTimeVanishesWhenItsMotionEnds) {
    // A wait of 0 does not mean vanishing at once: the companion is still there at 0.5 s and goes
    // when its motion is over, before 1.5 s.
    ExpectShownThenGone(0, 0.5, 1.5);
}

TEST(OptionMonsterTest, ANoVanishAttackHoldsTheVanishUntilItIsOver) {
    CompanionRig held({.role = 3, .vanishWaitTime = 0.5f});
    held.Reserve();
    RunSeconds(0.25);
    // Started at 0.25 s, while the companion is still out. At 0.75 s the wait of 0.5 has run out,
    // so only this attack can be keeping it shown.
    held.companion->PlayAttackAction(MotionKey::Attack, NO_VANISH_ATTACK_ID, 0, nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(held.Shown()) << "its wait time is over, but the attack goes on";
    ASSERT_TRUE(RunUntil([&] { return !held.Shown(); }, 2));
}

// Its tree's attack plays its main skill whatever attack index the node names, one of no slot of its own too.
TEST(OptionMonsterTest, ItsTreesAttackPlaysTheMainSkillWhateverIndexTheNodeNames) {
    CompanionRig rig;
    rig.Reserve();
    const char* const attackNos[] = {"10000000", "6"};
    for (const char* attackNo : attackNos) {
        // Registers a tree whose only task is the attack node with this index. The name carries
        // the .json ending here, while the load below leaves it out.
        Resources::Add(std::string("CompanionAttack") + attackNo + ".json",
                       std::string(R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child":
            {"type": "Velk.AI.AttackTaskParam", "attackNo": )") +
                           attackNo + "}}}");
    }
    RunFrames(1);
    for (const char* attackNo : attackNos) {
        SCOPED_TRACE(attackNo);
        // The tree runs on the controller's own blackboard, so its attack node acts on this
        // companion.
        const auto tree = Make<Nivora::BT::Evaluator>(
            Resources::Load<Nivora::BT::BehaviourTree>(std::string("CompanionAttack") + attackNo),
            rig.controller->Data()->Blackboard);
        EXPECT_EQ(tree->Tick(), Nivora::BT::State::Continue);
        EXPECT_TRUE(rig.controller->IsNextAttackAction()) << "the main skill is requested";
        // Both resets come before the next index: a request left over from the first would let the
        // second check pass without a new one.
        tree->Restart();
        rig.controller->VelkBT_AttackFailure();
    }
}

TEST(OptionMonsterTest, ShownFromOutsideWithoutASummonItHidesAgainAndADeadPlayerCannotCallIt) {
    CompanionRig rig;
    // Switches the object on directly, with no reserve behind it, and one round of frames is
    // enough to hide it again.
    rig.companion->GetSceneObject()->SetActive(true);
    RunFrames();
    EXPECT_FALSE(rig.Shown());
    rig.player->Kill();
    EXPECT_FALSE(rig.unitModule->CanUseLeftOpmonSkill());
}

TEST(OptionMonsterHeightCancelerTest, AModelShownStandsOnItsBaseAndWithoutAHeightNodeStaysWhereItWasPut) {
    const Handle<SceneObject> shown = SceneObject::Create("Shown");
    shown->GetTransform()->SetLocalPosition({1, 2, 3});
    // A scale other than 1 would show up in the position if any height were taken off without a
    // node to measure.
    shown->GetTransform()->SetLocalScale(Vector3::One() * 2);
    shown->AddComponent<OptionMonsterHeightCanceler>();
    RunFrames(3);
    EXPECT_EQ(shown->GetTransform()->LocalPosition(), (Vector3{1, 2, 3})) << "no hovering to cancel";

    const Handle<SceneObject> hovering = SceneObject::Create("Hovering");
    const Handle<SceneObject> body = SceneObject::Create("Body");
    body->GetTransform()->SetParent(hovering->GetTransform(), KeepPose::Local);
    body->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    hovering->GetTransform()->SetLocalScale(Vector3::One() * 2);
    hovering->AddComponent<OptionMonsterHeightCanceler>()->HeightNode = body->GetTransform();
    RunFrames(3);
    // The body hovers 0.5 above its parent, and the parent's scale of 2 makes that 1, so the
    // parent moves from 0 down to -1.
    EXPECT_EQ(hovering->GetTransform()->LocalPosition(), (Vector3{0, -1, 0}))
        << "its hovering height, scaled, taken off";
}

} // namespace
} // namespace Velk
