/*
 * Runs AI controllers through whole frames, or calls them directly, and checks when they think,
 * update, cool down, attack, warp and measure their view. Think builds an actor with a
 * ProbeController, and RunFrames moves everything on. The tests then compare two counts: the ticks
 * of the tree's evaluator, which acceleration adds to, and the updates, which come every frame
 * unless a lock or the end of the AI stops them. Left at its default period, an AI is expected to
 * think once in three frames, so many tests advance by multiples of three.
 */
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/DirectionType.h"
#include "actors/ai/TimeWatch.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/AIDirector.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RaisingNode.h"
#include "support/services/Records.h"

namespace Velk::AI {
namespace {

using namespace Testing;

/// A controller whose record and one skill slot (attack index 5) the test gives, counting its updates, and whose
/// leader and update work the test may name.
class ProbeController final : public AIController {
public:
    int updates = 0;
    Handle<Character> leader;
    std::function<void(ProbeController&)> onUpdate;

    Handle<Character> Leader() const override { return leader ? leader : AIController::Leader(); }
    // Replaces the slot that OnInitialize made, so it takes effect only when called after
    // Initialize, as Think has done.
    void SetSlots(std::vector<Ptr<AISkillInfo>> slots) { m_ActionInfo = std::move(slots); }

protected:
    void OnInitialize() override {
        m_AIParameter = Record<EnemyAiModel>(R"({"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16})");
        m_ActionInfo = {Make<AISkillInfo>(Record<EnemyActionModel>(R"({"EnemyActionId": 9, "AttackId": 5})"), 0)};
    }
    void OnUpdate(float /*deltaTime*/) override {
        // Counted before the callback, so an update that ends its own AI is still counted.
        ++updates;
        if (onUpdate) {
            // Emptied before the call, so the work runs once. The callable is a temporary that
            // outlives the call, even when the work releases or destroys this controller.
            std::exchange(onUpdate, nullptr)(*this);
        }
    }

private:
    VELK_REFLECT(ProbeController);
};

VELK_REGISTER(ProbeController) {}

/// A controller with work of its own after the frame.
class LateController final : public AIController {
public:
    int lateUpdates = 0;

protected:
    // This override is what sets the class apart; ProbeController has none, and the test of the
    // after-frame step relies on that.
    void OnLateUpdate() override { ++lateUpdates; }

private:
    VELK_REFLECT(LateController);
};

VELK_REGISTER(LateController) {}

/// A tree of one task that always succeeds, or the same under a think acceleration.
Ptr<VelkBehaviourTree> Tree(const std::string& child) {
    // A fresh name per call keeps the trees apart: the second is added as "ControllerTree2.json"
    // and loaded as "ControllerTree2".
    static int files = 0;
    const std::string name = "ControllerTree" + std::to_string(++files);
    Resources::Add(name + ".json",
                   R"({"type": "Velk.AI.VelkBehaviourTree", "root": {"type": "Nivora.BT.RootParam", "child": )" +
                       child + "}}");
    return Resources::Load<VelkBehaviourTree>(name);
}

const char* const SUCCEED = R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 1, "rightValue": 1, "key": "N"})";

struct Thinker {
    Handle<Character> chara;
    Handle<ProbeController> controller;

    // Counts evaluator ticks, of which an accelerated thought makes several. The schedule keeps
    // its own count in Data()->TickCount(), which some tests check beside this one.
    int Ticks() const { return controller->Data()->Eval->TickCount(); }
};

/// An actor with the unique id and its controller thinking on the tree.
Thinker Think(int32_t uniqueId, const Ptr<VelkBehaviourTree>& tree) {
    Thinker thinker;
    thinker.chara = SceneObject::Create("Enemy")->AddComponent<Character>();
    thinker.chara->InitFields();
    const auto parameter = EnemyParameter::CreateFrom(Ptr<EnemyUnitModel>());
    // Set before the first frame, because the id decides in which frame of its period the AI
    // thinks.
    parameter->UniqueId = uniqueId;
    thinker.chara->SetParameter(nullptr, parameter, nullptr);
    thinker.controller = thinker.chara->GetSceneObject()->AddComponent<ProbeController>();
    const auto data = Make<AIData>();
    data->Set(thinker.chara, 7, 1, tree, Make<Nivora::VisualScripting::Blackboard>(), false);
    // Initialize hands over the data and SetupAI makes the view for it, so the order matters; the
    // view test later calls the two apart.
    thinker.controller->Initialize(data);
    thinker.controller->SetupAI();
    return thinker;
}

TEST(AIControllerTest, EachThinksOneFrameInItsPeriodChosenByItsUniqueId) {
    const auto tree = Tree(SUCCEED);
    struct Case {
        int32_t uniqueId;
        int32_t period;
    };
    std::vector<Thinker> thinkers;
    // Ids 6, 7 and 8 leave 0, 1 and 2 when divided by 3, so they cover each frame of that period.
    // Id -1 lies 9 below 8, a multiple of 3, and must share its frame.
    std::vector<Case> cases = {{6, 3}, {7, 3}, {8, 3}, {4, 2}, {5, 2}, {-1, 3}, {9, 4}};
    for (const Case& c : cases) {
        thinkers.push_back(Think(c.uniqueId, tree));
        thinkers.back().controller->Data()->TickWeight = c.period;
    }
    std::vector<std::vector<int>> thoughtIn(thinkers.size());
    for (int frame = 0; frame < 12; ++frame) {
        // The counts are taken right before and after one frame, so a rise pins the thought to
        // that frame.
        std::vector<int> before;
        for (const Thinker& t : thinkers)
            before.push_back(t.Ticks());
        RunFrames(1);
        for (std::size_t i = 0; i < thinkers.size(); ++i)
            if (thinkers[i].Ticks() > before[i])
                thoughtIn[i].push_back(frame);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int period = cases[i].period;
        // Twelve divides by 2, 3 and 4, so the number of thoughts is exact wherever the period
        // starts: 6, 4 or 3. The assertion also stops the test before front() could meet an empty
        // list.
        ASSERT_EQ(thoughtIn[i].size(), 12u / period) << "id " << cases[i].uniqueId;
        for (std::size_t k = 1; k < thoughtIn[i].size(); ++k)
            EXPECT_EQ(thoughtIn[i][k] - thoughtIn[i][k - 1], period) << "id " << cases[i].uniqueId;
        EXPECT_EQ(thinkers[i].controller->updates, 12) << "the update runs every frame";
    }
    // With equal gaps already checked, different first frames mean that the three never think in
    // the same frame.
    EXPECT_NE(thoughtIn[0].front(), thoughtIn[1].front());
    EXPECT_NE(thoughtIn[1].front(), thoughtIn[2].front());
    EXPECT_NE(thoughtIn[0].front(), thoughtIn[2].front()) << "three ids, three frames";
    EXPECT_EQ(thoughtIn[5], thoughtIn[2]) << "a negative id thinks with the ids a multiple of the period away";
}

TEST(AIControllerTest, AccelerationAddsTicksToAThinkingFrameAlsoWhenATickRaisesIt) {
    struct Case {
        const char* name;
        std::string child;
        int32_t acceleration;
        int expectedPerThought;
    };
    // A thought makes one tick plus the acceleration: 0 gives 1 and 2 gives 3. In the last case
    // the controller starts at 0 and the tree itself raises it to 2, then holds it there, as the
    // wait goes on far beyond the six frames.
    for (const Case& c : {Case{"none", SUCCEED, 0, 1}, Case{"two", SUCCEED, 2, 3},
                          Case{"raised by a node that goes on running", std::string(R"({"type":
                               "Velk.AI.ThinkAccelerationParam", "acceleration": 2, "child":
                               {"type": "Nivora.BT.FoundationBehaviours.WaitParam", "duration": 100}})"),
                               0, 3}}) {
        const Thinker t = Think(3, Tree(c.child));
        t.controller->SetThinkingAcceleration(c.acceleration);
        RunFrames(3);
        // The first three frames are left out of the measure, so the thought in which the node
        // raises the value does not count.
        const int first = t.Ticks();
        RunFrames(3);
        EXPECT_EQ(t.Ticks() - first, c.expectedPerThought) << c.name;
    }
}

// While a status effect forbids flick skills the AI neither updates nor thinks, and its schedule stands still; its
// stopwatches run on.
TEST(AIControllerTest, AnAbnormalLockHoldsTheThinkingButNotTheStopwatches) {
    const Thinker t = Think(3, Tree(SUCCEED));
    t.controller->TimeWatch()->Create(1);
    t.controller->TimeWatch()->Start(1);
    // A full period, so the AI has thought and updated before the lock is set.
    RunFrames(3);
    const int ticks = t.Ticks();
    const int updates = t.controller->updates;
    const int32_t scheduled = t.controller->Data()->TickCount();
    const float watched = t.controller->TimeWatch()->ElapsedSeconds(1);
    using Flag = RestrictionEnchantModule::RestrictionFlag;
    const Ptr<RestrictionEnchantModule> restriction = t.chara->GetEnchantStatus()->Restriction();
    ASSERT_TRUE(restriction);
    restriction->Register(Flag::FlickSkillForbid);
    ASSERT_TRUE(t.controller->IsAbnormalLock());
    RunFrames(6);
    EXPECT_EQ(t.Ticks(), ticks);
    EXPECT_EQ(t.controller->updates, updates);
    EXPECT_EQ(t.controller->Data()->TickCount(), scheduled);
    // Six frames at 60 a second make 0.1 s, so the stopwatch has missed none of them.
    EXPECT_NEAR(t.controller->TimeWatch()->ElapsedSeconds(1) - watched, 6.0f / 60, 1e-4f);
    restriction->Unregister(Flag::FlickSkillForbid);
    RunFrames(3);
    EXPECT_EQ(t.Ticks(), ticks + 1) << "one thought in the next three frames";
    EXPECT_EQ(t.controller->updates, updates + 3);
}

// A frame counts down the cool time of each slot whose use has ended, wherever it stands among the others, never below
// zero; a slot in use or free stays as it is, and a status effect that stops cool times stops them all.
TEST(AIControllerTest, SkillSlotsCoolDownEachAloneUnlessAStatusEffectStopsThem) {
    const Thinker t = Think(3, Tree(SUCCEED));
    struct Slot {
        bool running;
        float remaining;
        float afterTick;
    };
    // With a step of 0.5, the slot at 2 falls to 1.5 and the one at 0.25 stops at 0 rather than
    // -0.25. Slots in use keep 5 and 1, and they stand before and between the others, so a loop
    // that stopped at one would be noticed.
    const std::vector<Slot> slots = {{true, 5, 5}, {false, 0, 0}, {false, 2, 1.5f}, {true, 1, 1}, {false, 0.25f, 0}};
    std::vector<Ptr<AISkillInfo>> infos;
    for (const Slot& slot : slots) {
        infos.push_back(Make<AISkillInfo>(Record<EnemyActionModel>(R"({"EnemyActionId": 9, "AttackId": 5})"), 0));
        infos.back()->IsRunning = slot.running;
        infos.back()->RemainingTime = slot.remaining;
    }
    t.controller->SetSlots(infos);
    t.controller->TickSkillInfo(0.5f);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_FLOAT_EQ(infos[i]->RemainingTime, slots[i].afterTick) << "slot " << i;
        EXPECT_EQ(infos[i]->IsRunning, slots[i].running) << "slot " << i;
    }

    using Flag = RestrictionEnchantModule::RestrictionFlag;
    const Ptr<RestrictionEnchantModule> restriction = t.chara->GetEnchantStatus()->Restriction();
    ASSERT_TRUE(restriction);
    restriction->Register(Flag::StopCoolTime);
    // Slot 2 is watched because it still has time left: it stays at 1.5 here and drops to 1 once
    // the flag is gone.
    t.controller->TickSkillInfo(0.5f);
    EXPECT_FLOAT_EQ(infos[2]->RemainingTime, 1.5f) << "stopped";
    restriction->Unregister(Flag::StopCoolTime);
    t.controller->TickSkillInfo(0.5f);
    EXPECT_FLOAT_EQ(infos[2]->RemainingTime, 1) << "running again";
    EXPECT_FLOAT_EQ(infos[0]->RemainingTime, 5) << "still in use";
}

// Each scope sets its acceleration while it runs and gives back the one it found when it ends.
TEST(AIControllerTest, NestedAccelerationsRestoreTheOuterValueThenTheOneBeforeBoth) {
    const auto scope = [](int acceleration, const std::string& child) {
        return R"({"type": "Velk.AI.ThinkAccelerationParam", "acceleration": )" + std::to_string(acceleration) +
               R"(, "child": )" + child + "}";
    };
    const std::string wait = R"({"type": "Nivora.BT.FoundationBehaviours.WaitParam", "duration": 0.1})";
    // Inside the outer scope of 1 come a scope of 4 for 0.1 s, a plain wait of 0.1 s and a wait
    // long enough to keep the outer scope open while the test looks.
    const std::string sequence = R"({"type": "Nivora.BT.FoundationBehaviours.SequenceParam", "children": [)" +
                                 scope(4, wait) + ", " + wait + ", " +
                                 R"({"type": "Nivora.BT.FoundationBehaviours.WaitParam", "duration": 100}]})";
    const Thinker t = Think(3, Tree(scope(1, sequence)));
    // Gives the outer scope a known value to find and later restore.
    t.controller->SetThinkingAcceleration(0);
    std::vector<int32_t> seen = {t.controller->ThinkingAcceleration()};
    // Notes a value only when it changes, and gives up after 60 frames, so a value that never
    // comes fails the comparison instead of hanging the test.
    for (int frame = 0; frame < 60 && seen.size() < 3; ++frame) {
        RunFrames(1);
        if (const int32_t now = t.controller->ThinkingAcceleration(); seen.back() != now)
            seen.push_back(now);
    }
    // The outer 1 does not show before the 4, because both scopes begin within one frame, between
    // two looks.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 4, 1})) << "the inner value, then the outer one";
    // Restart ends the tree while the long wait still runs, so this also covers a scope that is
    // cut short.
    t.controller->Data()->Eval->Restart();
    EXPECT_EQ(t.controller->ThinkingAcceleration(), 0) << "the value before both once the outer scope ends";
}

// A tree that raises ends its AI's thinking for the life with one error; the AI beside it thinks on, and an AI without
// an AI id updates but never thinks.
TEST(AIControllerTest, ATreeThatRaisesStopsOnlyItsOwnAIAndAnAIWithoutAnIdNeverThinks) {
    const Thinker broken = Think(3, Tree(RAISING_NODE));
    const Thinker sound = Think(3, Tree(SUCCEED));
    const Thinker mindless = Think(3, Tree(SUCCEED));
    // An AiId of 0 is what keeps an AI from thinking; a tree that raises leaves the same 0 behind.
    mindless.controller->Data()->AiId = 0;
    ExpectError("a broken node");
    RunFrames(12);
    EXPECT_EQ(broken.controller->Data()->AiId, 0) << "it thinks no more";
    EXPECT_EQ(broken.controller->updates, 12) << "but its update goes on";
    EXPECT_EQ(sound.Ticks(), 4);
    EXPECT_EQ(mindless.Ticks(), 0);
    EXPECT_EQ(mindless.controller->updates, 12);
}

TEST(AIControllerTest, AChainableAttackThinksOffScheduleAndTheCountStillRisesByOne) {
    const Thinker t = Think(3, Tree(SUCCEED));
    RunFrames(3);
    const int ticks = t.Ticks();
    const int32_t counted = t.controller->Data()->TickCount();
    t.chara->canTransitionToNextAttack = true;
    // At a period of 3, two frames could hold one thought at most, so two thoughts show that the
    // flag overrides the schedule.
    RunFrames(2);
    EXPECT_EQ(t.Ticks() - ticks, 2) << "both frames think";
    EXPECT_EQ(t.controller->Data()->TickCount() - counted, 2);
}

TEST(AIControllerTest, ASecondRequestWithinAThinkingFrameIsRefused) {
    const Thinker t = Think(3, Tree(SUCCEED));
    // No frame runs between the requests, so all of them count as made within the same thinking
    // frame.
    EXPECT_TRUE(t.controller->VelkBT_Action(MotionKey::Idle, 0));
    ExpectWarning("すでに");
    EXPECT_FALSE(t.controller->VelkBT_Action(MotionKey::Run, 0));
    t.controller->VelkBT_Attack(5, 0);
    EXPECT_FALSE(t.controller->IsNextAttackAction()) << "refused as well";
    EXPECT_EQ(t.controller->WaitingPlayMotionKey(), MotionKey::Idle);
    // Three frames are sure to include a thinking frame, whose end frees the request for the next
    // one.
    RunFrames(3);
    EXPECT_EQ(t.controller->WaitingPlayMotionKey(), MotionKey::None) << "let go at the end of its thinking frame";
    EXPECT_TRUE(t.controller->VelkBT_Action(MotionKey::Run, 0));
}

TEST(AIControllerTest, AnAttackIsConfirmedOnlyByItsKeyAndIndex) {
    const Thinker t = Think(3, Tree(SUCCEED));
    std::vector<Ptr<ISkillModel>> attacks;
    // The handler runs inside OnPlayAction, so its check sees the state before the request is
    // cleared.
    t.controller->onAttack.Add([&](const Ptr<ISkillModel>& skill) {
        attacks.push_back(skill);
        EXPECT_TRUE(t.controller->IsNextAttackAction()) << "still the awaited attack while it is announced";
    });
    t.controller->VelkBT_Attack(5, 0);
    ASSERT_TRUE(t.controller->IsNextAttackAction());
    const Ptr<AISkillInfo> slot = t.controller->ActionInfo().at(0);
    // Right key with the wrong index, then right index with the wrong key: neither may confirm the
    // attack or drop it.
    t.controller->OnPlayAction(MotionKey::Attack, 4);
    t.controller->OnPlayAction(MotionKey::Idle, 5);
    EXPECT_TRUE(attacks.empty());
    EXPECT_TRUE(t.controller->IsNextAttackAction());
    t.controller->OnPlayAction(MotionKey::Attack, 5);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks.at(0), slot->SkillModel);
    EXPECT_TRUE(slot->IsLock()) << "its cool time has begun";
    EXPECT_FALSE(t.controller->IsNextAttackAction());
    // No frame has run, so the slot is still locked, and the request is accepted all the same.
    t.controller->VelkBT_Attack(5, 0);
    t.controller->OnPlayAction(MotionKey::OptionSkill, 5);
    EXPECT_EQ(attacks.size(), 2u) << "a companion's skill motion confirms it as well";
    EXPECT_FALSE(t.controller->IsNextAttackAction());

    ExpectError("AttackID=6");
    t.controller->VelkBT_Attack(6, 0);
    EXPECT_FALSE(t.controller->IsNextAttackAction()) << "no slot, no request";
}

// A target one step or more above or below, measured from the actor standing 2 m up.
TEST(AIControllerTest, ATargetIsAStepUpOrDownFromExactlyOneStepOn) {
    const Thinker t = Think(3, Tree(SUCCEED));
    t.chara->GetTransform()->SetPosition({0, 2, 0});
    // The step comes out as 1.8 m: from 2 m, 3.8 is just enough and 3.79, at 1.79, is not;
    // downward 0.2 is enough and 0.21 is not.
    const struct {
        float height;
        bool over, down;
    } cases[] = {{3.8f, true, false}, {3.79f, false, false}, {0.2f, false, true}, {0.21f, false, false}};
    for (const auto& c : cases) {
        const WayPoint target(Vector3{5, c.height, 0});
        EXPECT_EQ(t.controller->IsOverStepTarget(&target), c.over) << c.height;
        EXPECT_EQ(t.controller->IsDownStepTarget(&target), c.down) << c.height;
    }
    EXPECT_FALSE(t.controller->IsOverStepTarget(nullptr));
    EXPECT_FALSE(t.controller->IsDownStepTarget(nullptr));
}

TEST(AIControllerTest, WithoutALeaderTheWarpStaysAndTheDefaultPointIsZero) {
    const Thinker t = Think(3, Tree(SUCCEED));
    // Away from zero, so a warp to the default point would show as a move.
    t.chara->GetTransform()->SetPosition({3, 0, 4});
    EXPECT_EQ(t.controller->GetDefaultWarpPosition(0.7f), Vector3::Zero());
    t.controller->WarpToPlayer(false, false, false);
    EXPECT_EQ(t.chara->GetTransform()->Position(), Vector3(3, 0, 4));
}

// The leader faces +x from (10, 0, 0). The warp lands 6 m behind it, 4.2 m when forced back (no wall test then);
// with a wall across the way behind it, on the player's trail two points back from the newest, and with a trail of
// one point 6 m behind after all.
TEST(AIControllerTest, AWarpLandsBehindTheLeaderOrOnItsTrailWhenAWallStandsBehindIt) {
    const Handle<EnemyManager> enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    // The trail belongs to the manager's director, so the manager has to exist before any warp
    // that reads it.
    const Ptr<LinkedRouteInfo>& trail = enemies->GetAIDirector()->RouteInfo();
    const Thinker t = Think(3, Tree(SUCCEED));
    t.controller->leader = SceneObject::Create("Leader")->AddComponent<Character>();
    t.controller->leader->InitFields();
    const Handle<Transform> leader = t.controller->leader->GetTransform();
    leader->SetPosition({10, 0, 0});
    // A quarter turn about y points forward along +x, so behind the leader means smaller x: 10 - 6
    // = 4, and 10 - 4.2 = 5.8.
    leader->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetLayer(LayerDefine::AreaWall);
    wall->GetTransform()->SetPosition({7, 2, 0});
    // Around x = 7 the box reaches from 6.75 to 7.25, across the line from the leader at 10 to
    // either landing point.
    wall->AddComponent<BoxCollider>()->SetSize({0.5f, 6, 10});
    wall->SetActive(false);

    struct Case {
        const char* name;
        bool wall;
        bool forceBack;
        std::vector<Vector3> trail;
        Vector3 expected;
    };
    // Two points back from the newest is (1, 0, 1) in a trail of three and (2, 0, 2) in a trail of
    // four. A trail of two has no such point and yields its oldest. The forced warp ignores both
    // the wall and the trail.
    const Case cases[] = {
        {"open ground", false, false, {}, {4, 0, 0}},
        {"forced back", false, true, {}, {5.8f, 0, 0}},
        {"forced back past a wall", true, true, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}, {5.8f, 0, 0}},
        {"a wall, a trail of three", true, false, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}, {1, 0, 1}},
        {"a wall, a trail of four", true, false, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}}, {2, 0, 2}},
        {"a wall, a trail of two", true, false, {{1, 0, 1}, {2, 0, 2}}, {1, 0, 1}},
        {"a wall, a trail of one", true, false, {{1, 0, 1}}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wall->SetActive(c.wall);
        // Emptied for each case, as the trail is shared and points of the last case would shift
        // the count.
        trail->Reset();
        for (const Vector3& point : c.trail)
            trail->Push(point, 20);
        RunFrames(1);
        // None of the expected points, and set again after the frame, so each case has to move the
        // actor.
        t.chara->GetTransform()->SetPosition({0, 0, 9});
        t.controller->WarpToPlayer(false, false, c.forceBack);
        EXPECT_TRUE(IsNear(t.chara->GetTransform()->Position(), c.expected));
        EXPECT_TRUE(IsNear(t.chara->GetTransform()->LocalRotation() * Vector3::Forward(), Vector3::Right()))
            << "it takes the leader's facing";
    }
}

// The actor's own update may end its AI: the rest of that frame is skipped, nothing escapes the frame, and the AIs
// around it think on.
TEST(AIControllerTest, AnUpdateThatEndsItsAIEndsOnlyThatFrame) {
    const auto tree = Tree(SUCCEED);
    struct Case {
        const char* name;
        std::function<void(ProbeController&, const Handle<Character>&)> end;
        int updates;
    };
    // Three updates run before the callback and the fourth carries it, which gives 4 for an AI
    // that ends. With fresh data the same controller goes on through all 3 + 9 = 12 frames.
    const Case cases[] = {
        {"releases the controller", [](ProbeController& c, const Handle<Character>&) { c.Release(); }, 4},
        {"releases its data", [](ProbeController& c, const Handle<Character>&) { c.Data()->Release(); }, 4},
        {"takes fresh data for the actor",
         [&](ProbeController& c, const Handle<Character>& chara) {
             c.Release();
             const auto data = Make<AIData>();
             data->Set(chara, 8, 1, tree, Make<Nivora::VisualScripting::Blackboard>(), false);
             c.Initialize(data);
         },
         12},
        {"destroys the actor", [](ProbeController&, const Handle<Character>& chara) { DestroyImmediately(chara); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Thinker ending = Think(3, tree);
        const Thinker before = Think(3, tree);
        const Thinker after = Think(3, tree);
        RunFrames(3);
        ending.controller->onUpdate = [&](ProbeController& controller) { c.end(controller, ending.chara); };
        RunFrames(9);
        EXPECT_EQ(ending.controller->updates, c.updates)
            << "ended in its fourth update, or thinking on with its new data";
        EXPECT_EQ(before.Ticks(), 4);
        EXPECT_EQ(after.Ticks(), 4);
    }
}

TEST(AIControllerTest, OnlyAControllerWithWorkAfterTheFrameStaysInThatStep) {
    const Thinker plain = Think(3, Tree(SUCCEED));
    const Handle<LateController> late = plain.chara->GetSceneObject()->AddComponent<LateController>();
    RunFrames(3);
    EXPECT_TRUE(Engine::IsStepPaused(*plain.controller, Engine::ComponentStep::AfterFrame));
    EXPECT_FALSE(Engine::IsStepPaused(*late, Engine::ComponentStep::AfterFrame));
    EXPECT_EQ(late->lateUpdates, 3);
    // Switching off and on must not bring the paused step back.
    plain.controller->SetEnabled(false);
    plain.controller->SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(Engine::IsStepPaused(*plain.controller, Engine::ComponentStep::AfterFrame));
    EXPECT_EQ(plain.Ticks(), 2) << "it thinks on";
    EXPECT_EQ(late->lateUpdates, 5);
}

// A thinking frame gives the view the data and the actor that the controller holds while the view is the one made for
// that data; a view left from other data goes on measuring for the actor of its own.
TEST(AIControllerTest, AThinkingFrameMeasuresTheViewForTheDataThatTheViewWasMadeFor) {
    const auto tree = Tree(SUCCEED);
    const Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    target->InitFields();
    target->GetTransform()->SetPosition({0, 0, 5});
    // Names the target both to the actor's targeting and on the blackboard, so the two agree on
    // whom the view measures.
    const auto aim = [&](const Thinker& thinker, const Vector3& from) {
        thinker.chara->GetTransform()->SetPosition(from);
        thinker.chara->GetTargeting()->SetTarget(ToTargetHandle(target.Get()));
        thinker.controller->Data()->Blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
    };
    const Thinker t = Think(3, tree);
    aim(t, {0, 0, 0});
    RunFrames(24);
    EXPECT_FLOAT_EQ(t.controller->ViewInfo->TargetMagnitude(), 5);

    const Thinker other = Think(4, tree);
    aim(other, {0, 0, -5});
    // Keeps the first data alive after the controller lets go of it, since the old view still
    // measures for its actor.
    const Ptr<AIData> kept = t.controller->Data();
    const auto fresh = Make<AIData>();
    fresh->Set(other.chara, 8, 1, tree, other.controller->Data()->Blackboard, false);
    // Without SetupAI the controller has the fresh data but still the old view.
    t.controller->Initialize(fresh);
    // One metre nearer, so each outcome has its own number: 4 from this actor measured anew, 5 if
    // nothing was measured, 10 from the other actor.
    t.chara->GetTransform()->SetPosition({0, 0, 1});
    RunFrames(24);
    EXPECT_FLOAT_EQ(t.controller->ViewInfo->TargetMagnitude(), 4) << "from its own data's actor, not the fresh data's";
    t.controller->SetupAI();
    RunFrames(24);
    EXPECT_FLOAT_EQ(t.controller->ViewInfo->TargetMagnitude(), 10) << "a new view for the fresh data";
}

// A model may name a point that stands in for its actor as a target, elsewhere than the actor. The AI still looks,
// measures and turns from where its actor stands, and a warp moves and turns the actor itself.
TEST(AIControllerTest, AnActorThatStandsInElsewhereAsATargetStillThinksFromWhereItStands) {
    const Thinker t = Think(3, Tree(SUCCEED));
    t.chara->GetTransform()->SetPosition({0, 0, 0});
    const Handle<Character> standIn = SceneObject::Create("StandIn")->AddComponent<Character>();
    standIn->InitFields();
    standIn->GetTransform()->SetPosition({0, 3, -10});
    standIn->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    const auto setting = Make<TargetableSettingModule>();
    t.chara->Optional().TargetableSettingModule.Attach(setting);
    setting->SetCamouflageTargetPosition(Handle<ITargetable>(standIn));
    ASSERT_EQ(t.chara->GetPosition(), Vector3(0, 3, -10)) << "as a target it is where its stand-in is";

    const Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    target->InitFields();
    target->GetTransform()->SetPosition({0, 0, 5});
    Vector3 direction;
    ASSERT_TRUE(DirectionTypeExtensions::TryGetDirection(DirectionType::Target, direction, *t.chara,
                                                         target->GetTransform(), t.controller.Get()));
    EXPECT_EQ(direction, Vector3(0, 0, 5));
    ASSERT_TRUE(DirectionTypeExtensions::TryGetDirection(DirectionType::Forward, direction, *t.chara, nullptr,
                                                         t.controller.Get()));
    EXPECT_TRUE(IsNear(direction, Vector3::Forward()));

    t.chara->GetTargeting()->SetTarget(ToTargetHandle(target.Get()));
    t.controller->Data()->Blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
    t.controller->ViewInfo->Update(true);
    EXPECT_FLOAT_EQ(t.controller->ViewInfo->TargetMagnitude(), 5);
    EXPECT_TRUE(t.controller->ViewInfo->IsTargetInNarrowView()) << "straight ahead of the actor, behind its stand-in";

    t.controller->leader = SceneObject::Create("Leader")->AddComponent<Character>();
    t.controller->leader->InitFields();
    t.controller->leader->GetTransform()->SetPosition({10, 0, 0});
    t.controller->leader->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    t.controller->WarpToPlayer(false, false, true);
    const Handle<Transform>& own = t.chara->RootTransform();
    EXPECT_TRUE(IsNear(own->Position(), {5.8f, 0, 0}));
    EXPECT_TRUE(IsNear(own->LocalRotation() * Vector3::Forward(), Vector3::Right())) << "the actor turns";
    EXPECT_TRUE(IsNear(standIn->GetTransform()->Position(), {0, 3, -10})) << "its stand-in stays";
    EXPECT_TRUE(IsNear(standIn->GetTransform()->LocalRotation() * Vector3::Forward(), Vector3::Back()));
}

} // namespace
} // namespace Velk::AI
