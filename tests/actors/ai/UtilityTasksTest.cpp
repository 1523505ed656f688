/*
 * Runs single utility tasks as the sole child of a small behaviour tree and checks the state that
 * a tick returns and what it leaves behind. Evaluate wraps a task's JSON in a tree, loads it and
 * ties it to a blackboard; RunOnce ticks such a tree a single time. The tests on OwnedTasksTest
 * share one owner, its controller and one blackboard, so that a task's effect can be read from the
 * blackboard, the controller's stopwatch, or the owner's targeting and speed. The state a node
 * keeps between ticks lives in its evaluator, so tests of repeated ticks hold on to one.
 */
#include "actors/ai/tasks/UtilityTasks.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/TimeWatch.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/movement/Speed.h"
#include "actors/targeting/Targeting.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"

#include <limits>

namespace Velk::AI {
namespace {

// The node must be a complete JSON object with its own closing brace: the two braces added after
// it close only the root and the tree. The evaluator is returned unticked, for callers that tick
// it more than once or restart it.
Ptr<Nivora::BT::Evaluator> Evaluate(const std::string& node,
                                    const Ptr<Nivora::VisualScripting::Blackboard>& blackboard) {
    // Counts over all tests of the process, so that each call adds its tree under a name of its
    // own: UtilityTree1, UtilityTree2 and so on.
    static int files = 0;
    const std::string name = "UtilityTree" + std::to_string(++files);
    Resources::Add(name + ".json",
                   R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
    return Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
}

// The evaluator is dropped after its tick, so a task that returns Continue is never carried on,
// and two calls with the same node share nothing but the blackboard and the objects reached
// through it.
Nivora::BT::State RunOnce(const std::string& node, const Ptr<Nivora::VisualScripting::Blackboard>& blackboard) {
    return Evaluate(node, blackboard)->Tick();
}

// Integer results are cut towards zero and wrap at 32 bits: 7 / -2 gives -3, and 65536 * 65537 =
// 4295032832 = 2^32 + 65536 leaves 65536. The smallest integer divided by -1 stays as it is.
// Division by zero succeeds and writes 0, for floats too, where plain arithmetic would give
// infinity.
TEST(UtilityTasksTest, ArithmeticWritesItsResultAndTheStatusPlaceholderFails) {
    const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
    struct Case {
        std::string node;
        std::string key;
        // Serves integer and float cases alike. The exact comparison holds because the large
        // integers expected, -2^31 and 65536, are powers of two, which a float represents without
        // rounding.
        float expected;
    };
    for (const Case& c : {
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 7, "arithmeticSymbol": "Div",
                      "rightValue": -2, "key": "Quotient"})",
                  "Quotient", -3},
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 7, "arithmeticSymbol": "Div",
                      "rightValue": 0, "key": "ByZero"})",
                  "ByZero", 0},
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": -2147483648, "arithmeticSymbol": "Div",
                      "rightValue": -1, "key": "Smallest"})",
                  "Smallest", -2147483648.0f},
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 2147483647, "arithmeticSymbol": "Add",
                      "rightValue": 1, "key": "Wrapped"})",
                  "Wrapped", -2147483648.0f},
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 65536, "arithmeticSymbol": "Mul",
                      "rightValue": 65537, "key": "WrappedProduct"})",
                  "WrappedProduct", 65536.0f},
             Case{R"({"type": "Velk.AI.ArithmeticFloatTaskParam", "leftValue": 1, "arithmeticSymbol": "Div",
                      "rightValue": 0, "key": "FloatByZero"})",
                  "FloatByZero", 0},
             Case{R"({"type": "Velk.AI.ArithmeticFloatTaskParam", "leftValue": 1.5, "arithmeticSymbol": "Mul",
                      "rightValue": 3, "key": "Product"})",
                  "Product", 4.5f},
         }) {
        EXPECT_EQ(RunOnce(c.node, blackboard), Nivora::BT::State::Success) << c.node;
        // The integer task writes an int32_t and the float task a float, and each is read back as
        // its own type. The keys of the float cases are named here, so a new float case needs its
        // key added; any other key, or a missing one, goes to the integer read.
        const float value = blackboard->Contains(c.key) && (c.key == "Product" || c.key == "FloatByZero")
                                ? blackboard->Get<float>(c.key)
                                : static_cast<float>(blackboard->Get<int32_t>(c.key));
        EXPECT_EQ(value, c.expected) << c.key;
    }
    EXPECT_EQ(RunOnce(R"({"type": "Velk.AI.SetStatusTaskParam", "key": "Hp"})", blackboard),
              Nivora::BT::State::Failure);
}

/// An owner with its controller on a blackboard of the keys the controller writes.
class OwnedTasksTest : public testing::Test {
protected:
    // The members are already built when this body runs. The data carries the blackboard to the
    // controller, so it is filled before Initialize, and SetupAI comes last. The final argument of
    // Set makes the owner a member that does not lead.
    OwnedTasksTest() {
        owner->InitFields();
        const auto data = Make<AIData>();
        data->Set(owner, 7, 1, nullptr, blackboard, false);
        controller->Initialize(data);
        controller->SetupAI();
    }

    // Declared before the controller, whose initialiser adds it to the owner's scene object;
    // members are built in the order of their declaration.
    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Handle<AIController> controller = owner->GetSceneObject()->AddComponent<AIController>();
    Ptr<Nivora::VisualScripting::Blackboard> blackboard = Make<Nivora::VisualScripting::Blackboard>();
};

// The owner stands idle.
TEST_F(OwnedTasksTest, AStateWaitEndsWhenTheStateDiffersAndFailsOnceItsDurationHasPassed) {
    // Each state is that of the first tick, with no time passed: a duration of 5 still waits,
    // while none at all fails at once. The two bound cases carry literals that would give another
    // result, Idle with no duration failing and 5 continuing, so they pass only if the
    // blackboard's Move and 0 win over them.
    const struct {
        const char* name;
        std::string node;
        Nivora::BT::State first;
    } cases[] = {
        {"another state", R"({"type": "Velk.AI.StateWaitTaskParam", "stateType": "Move"})", Nivora::BT::State::Success},
        {"its state, no duration", R"({"type": "Velk.AI.StateWaitTaskParam", "stateType": "Idle"})",
         Nivora::BT::State::Failure},
        {"its state, a duration", R"({"type": "Velk.AI.StateWaitTaskParam", "stateType": "Idle", "duration": 5})",
         Nivora::BT::State::Continue},
        {"the state bound to the blackboard", R"({"type": "Velk.AI.StateWaitTaskParam", "stateType": "Idle",
             "overridables": [{"slot": "StateType", "key": "Awaited"}]})",
         Nivora::BT::State::Success},
        {"the duration bound to the blackboard", R"({"type": "Velk.AI.StateWaitTaskParam", "stateType": "Idle",
             "duration": 5, "overridables": [{"slot": "Duration", "key": "Patience"}]})",
         Nivora::BT::State::Failure},
    };
    blackboard->Set("Awaited", CharacterState::Move);
    blackboard->Set("Patience", 0.0f);
    for (const auto& c : cases)
        EXPECT_EQ(RunOnce(c.node, blackboard), c.first) << c.name;
}

// For each rule the returned state, the target key, the found flag and the owner's targeting must
// agree. Lost is the exception to a missing target meaning failure: it clears the target and
// succeeds.
TEST_F(OwnedTasksTest, SettingTheTargetByRuleClearsItWhenTheRuleFindsNone) {
    const auto other = SceneObject::Create("Other")->AddComponent<Character>();
    other->InitFields();
    const auto setTarget = [](const char* type) {
        return std::string(R"({"type": "Velk.AI.SetTargetTaskParam", "targetType": ")") + type + "\"}";
    };
    const struct {
        const char* name;
        std::string node;
        std::vector<Handle<Character>> list;
        Nivora::BT::State result;
        // Compared by identity; null stands for no target.
        ITargetable* target;
    } cases[] = {
        {"the first of the list", setTarget("Target"), {other, owner}, Nivora::BT::State::Success, other.Get()},
        {"an empty list", setTarget("Target"), {}, Nivora::BT::State::Failure, nullptr},
        {"a destroyed first entry", setTarget("Target"), {Handle<Character>()}, Nivora::BT::State::Failure, nullptr},
        {"itself", setTarget("Myself"), {}, Nivora::BT::State::Success, owner.Get()},
        {"home", setTarget("InitialPosition"), {}, Nivora::BT::State::Success, controller->InitialWayPoint.Get()},
        {"no leader", setTarget("Leader"), {}, Nivora::BT::State::Failure, nullptr},
        {"lost", setTarget("Lost"), {other}, Nivora::BT::State::Success, nullptr},
    };
    for (const auto& c : cases) {
        controller->AITargetList->Items = c.list;
        // Puts a target under the key before each case, so that a null read afterwards was written
        // by the task. The owner's targeting is not reset and still holds what the case before
        // left: the empty list has to clear the character set by the first case.
        blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(other.Get()));
        EXPECT_EQ(RunOnce(c.node, blackboard), c.result) << c.name;
        EXPECT_EQ(AsTargetable(blackboard->Get<TargetRef>(AI_TARGET_KEY)), c.target) << c.name;
        EXPECT_EQ(blackboard->Get<bool>("AI_IsDiscovered"), c.target != nullptr) << c.name;
        EXPECT_EQ(owner->GetTargeting()->TargetObject(), c.target) << c.name;
    }
    const auto leader = SceneObject::Create("Leader")->AddComponent<Character>();
    leader->InitFields();
    // Set only after the loop, whose "no leader" case needs the owner to have none.
    blackboard->Set<Handle<Character>>(AI_LEADER_CHARACTER_KEY, leader);
    EXPECT_EQ(RunOnce(setTarget("LeaderTarget"), blackboard), Nivora::BT::State::Failure)
        << "a leader without a target";
    EXPECT_FALSE(owner->GetTargeting()->HasTarget());
    // From here the two leader rules give different answers: LeaderTarget takes the character the
    // leader aims at, Leader takes the leader itself.
    leader->GetTargeting()->SetTarget(Handle<ITargetable>(other.Get()));
    EXPECT_EQ(RunOnce(setTarget("LeaderTarget"), blackboard), Nivora::BT::State::Success);
    EXPECT_EQ(owner->GetTargeting()->TargetObject(), other.Get()) << "the leader's target";
    EXPECT_EQ(RunOnce(setTarget("Leader"), blackboard), Nivora::BT::State::Success);
    EXPECT_EQ(AsTargetable(blackboard->Get<TargetRef>(AI_TARGET_KEY)), leader.Get()) << "the leader";
}

// Writes stay on the tree's own blackboard: the flag that the task found its target is the tree's, whatever a
// blackboard up the chain holds under the key, before or after.
TEST_F(OwnedTasksTest, TheFoundFlagIsWrittenOnTheTreesOwnBlackboardEvenWhereTheChainAlreadyReadsTheSame) {
    // Holds no keys of its own and has the fixture's blackboard as its parent, through which the
    // task finds its owner and controller.
    const auto own = Make<Nivora::VisualScripting::Blackboard>(blackboard);
    // The chain reads true before the task runs, so a write that is skipped when the value seems
    // unchanged would leave nothing on the tree's own blackboard.
    blackboard->Set("AI_IsDiscovered", true);
    const std::string myself = R"({"type": "Velk.AI.SetTargetTaskParam", "targetType": "Myself"})";
    ASSERT_EQ(RunOnce(myself, own), Nivora::BT::State::Success);
    // Changing the parent afterwards tells the two apart: a flag merely read through the chain
    // would now be false.
    blackboard->Set("AI_IsDiscovered", false);
    EXPECT_TRUE(own->Get<bool>("AI_IsDiscovered")) << "found by the tree, whatever the group's blackboard says";

    // The same with the values swapped: the parent already reads false when the task fails, and
    // turns true only afterwards.
    const auto fresh = Make<Nivora::VisualScripting::Blackboard>(blackboard);
    controller->AITargetList->Items.clear();
    ASSERT_EQ(RunOnce(R"({"type": "Velk.AI.SetTargetTaskParam", "targetType": "Target"})", fresh),
              Nivora::BT::State::Failure);
    blackboard->Set("AI_IsDiscovered", true);
    EXPECT_FALSE(fresh->Get<bool>("AI_IsDiscovered")) << "not found by the tree, whatever the group's blackboard says";
}

TEST_F(OwnedTasksTest, TheWatchTaskDrivesTheControllersStopwatch) {
    // Each call builds a new tree, yet all of them act on the same watch, number 3 of the
    // controller, so its time carries over from one step to the next.
    const auto watch = [](const char* state) {
        return std::string(R"({"type": "Velk.AI.TimeWatchTaskParam", "indexKey": 3, "timeWatchState": ")") + state +
               "\"}";
    };
    EXPECT_EQ(RunOnce(watch("Start"), blackboard), Nivora::BT::State::Success);
    controller->TimeWatch()->Update(1);
    EXPECT_EQ(RunOnce(watch("Stop"), blackboard), Nivora::BT::State::Success);
    // This second passes while the watch is stopped and must not count, which leaves 1 rather than
    // 2.
    controller->TimeWatch()->Update(1);
    EXPECT_EQ(controller->TimeWatch()->ElapsedSeconds(3), 1);
    EXPECT_EQ(RunOnce(watch("Start"), blackboard), Nivora::BT::State::Success);
    // The watch is running with 1 on it. Restart drops that and keeps it running, so the next half
    // second reads 0.5 and not 1.5; Reset below also drops the time but stops the watch, so a
    // further second leaves 0.
    EXPECT_EQ(RunOnce(watch("Restart"), blackboard), Nivora::BT::State::Success);
    controller->TimeWatch()->Update(0.5f);
    EXPECT_EQ(controller->TimeWatch()->ElapsedSeconds(3), 0.5f) << "a restarted watch runs on from 0";
    EXPECT_EQ(RunOnce(watch("Reset"), blackboard), Nivora::BT::State::Success);
    controller->TimeWatch()->Update(1);
    EXPECT_EQ(controller->TimeWatch()->ElapsedSeconds(3), 0) << "a reset watch stands at 0";
}

TEST_F(OwnedTasksTest, AnOrderNeedsALeaderAndAOneShotSoundIsSentOnce) {
    EXPECT_EQ(RunOnce(R"({"type": "Velk.AI.GroupOrderTaskSendParam", "messageType": "Attack"})", blackboard),
              Nivora::BT::State::Failure);
    // The same evaluator has to be ticked twice, since it is the node that remembers having sent
    // its sound; RunOnce would start a new node each time and succeed again.
    const auto oneShot = Evaluate(R"({"type": "Velk.AI.SendSoundEventParam", "oneShot": true})", blackboard);
    EXPECT_EQ(oneShot->Tick(), Nivora::BT::State::Success);
    EXPECT_EQ(oneShot->Tick(), Nivora::BT::State::Failure);
    const auto every = Evaluate(R"({"type": "Velk.AI.SendSoundEventParam"})", blackboard);
    EXPECT_EQ(every->Tick(), Nivora::BT::State::Success);
    EXPECT_EQ(every->Tick(), Nivora::BT::State::Success);
}

TEST_F(OwnedTasksTest, AMotionSpeedHoldsWhileItsChildRunsAndIsPutBackWhenItEnds) {
    const Ptr<Speed> speed = owner->GetSpeed();
    ASSERT_TRUE(speed);
    // The child waits far longer than the test runs, so the speed node is still running after its
    // tick and the changed rate can be observed.
    const auto running = Evaluate(R"({"type": "Velk.AI.ChangeSequenceSpeedParam", "speed": 2, "child":
        {"type": "Nivora.BT.FoundationBehaviours.WaitParam", "duration": 100}})",
                                  blackboard);
    EXPECT_EQ(running->Tick(), Nivora::BT::State::Continue);
    EXPECT_EQ(speed->GetCurrentSequenceSpeedRate(), 2);
    // Stops the node while its child is still waiting, so the rate must be put back on this way
    // out as well as on a normal end.
    running->Restart();
    EXPECT_EQ(speed->GetCurrentSequenceSpeedRate(), 1) << "also when it is stopped";
    EXPECT_EQ(RunOnce(R"({"type": "Velk.AI.ChangeSequenceSpeedParam", "speed": 3})", blackboard),
              Nivora::BT::State::Success)
        << "without a child it ends at once";
    // The rate of 3 was set and put back within that single tick.
    EXPECT_EQ(speed->GetCurrentSequenceSpeedRate(), 1);
}

} // namespace
} // namespace Velk::AI
