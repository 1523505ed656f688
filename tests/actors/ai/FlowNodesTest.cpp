/*
 * Checks the flow nodes, which decide what child or sub-tree runs, through the order in which
 * small traced tasks run. Step and Arguments append to one shared string; Start builds a tree from
 * JSON and empties that string, and Runs ticks the tree to its end several times and hands the
 * string back. The expected strings therefore read as a history: a name with + for success or -
 * for failure, and a bar after each run.
 */
#include "actors/ai/flow/FlowNodes.h"
#include "engine/content/Resources.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/ExpectedErrors.h"

#include <sstream>

namespace Velk::AI {
namespace {

using namespace Testing;

// Shared by the tasks and the fixture, since the tasks are created from JSON and have no reference
// to the test. Start clears it, and Runs takes its content and leaves it empty.
std::string trace;

// Task and parameters name each other as template arguments, so one has to be declared ahead.
// DoTask is defined further down because it reads a field of the complete StepParam.
struct StepParam;

/// Ends with its result within its start, and traces its name.
class Step final : public InstantTask<StepParam> {
    bool DoTask() override;
};

struct StepParam final : ParamOf<Step, TaskParam> {
    bool Succeeds = true;
};

VELK_REGISTER(StepParam) {
    RegisterBehaviour(type, {"Test/Step"});
    VELK_FIELDS(Succeeds);
}

bool Step::DoTask() {
    // A step named a adds "a+ " when it succeeds and "a- " when it fails.
    trace += GetParam()->m_NodeName + (GetParam()->Succeeds ? "+ " : "- ");
    return GetParam()->Succeeds;
}

struct ArgumentsParam;

/// Traces the three sub-tree arguments as it finds them on the blackboard, and succeeds.
class Arguments final : public InstantTask<ArgumentsParam> {
    bool DoTask() override {
        std::ostringstream out;
        for (BlackboardAccessor<float>* arg : {&m_Arg1, &m_Arg2, &m_Arg3}) {
            // An argument missing from the blackboard shows as a dash, which keeps it distinct
            // from one that is present with the value 0.
            if (arg->Contains(*this)) {
                out << arg->Get(*this) << ' ';
            } else {
                out << "- ";
            }
        }
        trace += out.str();
        return true;
    }

    BlackboardAccessor<float> m_Arg1 = std::string("AI_SubTreeArg1");
    BlackboardAccessor<float> m_Arg2 = std::string("AI_SubTreeArg2");
    BlackboardAccessor<float> m_Arg3 = std::string("AI_SubTreeArg3");
};

struct ArgumentsParam final : ParamOf<Arguments, TaskParam> {};

VELK_REGISTER(ArgumentsParam) {
    RegisterBehaviour(type, {"Test/Arguments"});
}

std::string StepNode(const std::string& name, bool succeeds = true) {
    return R"({"type": "StepParam", "name": ")" + name + R"(", "succeeds": )" + (succeeds ? "true" : "false") + "}";
}

class FlowNodesTest : public testing::Test {
protected:
    void Start(const std::string& top) {
        const std::string name = "FlowTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + top + "}}");
        evaluator = Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
        // Emptied after the evaluator is built, so the trace holds just what later ticks add.
        trace.clear();
    }

    /// A tree of its own whose root runs one node, to be named in a list of sub-trees.
    static std::string Tree(const std::string& name, const std::string& node) {
        // The caller picks the name here, unlike in Start, so it must differ from those of the
        // other trees. Tests call this before Start, because the outer tree refers to the sub-tree
        // by that name.
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
        return name;
    }

    /// Ticks until the tree ends, that many times, and gives the trace with "| " after each run.
    std::string Runs(int count) {
        for (int run = 0; run < count; ++run) {
            // The cap of 20 ticks keeps a tree that does not end from hanging the test. The final
            // state is dropped and the bar is added either way, so cases about endless trees tick
            // the evaluator themselves.
            for (int tick = 0; tick < 20 && evaluator->Tick() == Nivora::BT::State::Continue; ++tick) {
            }
            trace += "| ";
        }
        return std::exchange(trace, {});
    }

    // One blackboard serves every tree a test starts, so a value set before Start is there while
    // the tree is built.
    Ptr<Nivora::VisualScripting::Blackboard> blackboard = Make<Nivora::VisualScripting::Blackboard>();
    Ptr<Nivora::BT::Evaluator> evaluator;
    int m_Files = 0;
};

TEST_F(FlowNodesTest, ALockCounterRunsItsChildOnceThenRests) {
    Start(R"({"type": "Velk.AI.LockCounterParam", "lockCounter": 2, "child": )" + StepNode("a") + "}");
    // With a count of 2, the child runs in run 1, rests through runs 2 and 3, and runs again in
    // run 4. A count of 0, below, gives no rest at all.
    EXPECT_EQ(Runs(6), "a+ | | | a+ | | | ");
    Start(R"({"type": "Velk.AI.LockCounterParam", "lockCounter": 0, "child": )" + StepNode("a") + "}");
    EXPECT_EQ(Runs(3), "a+ | a+ | a+ | ");
}

TEST_F(FlowNodesTest, TheChildThatRanLastRestsForItsCount) {
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [2, 0], "children": [)" + StepNode("a") + ", " +
          StepNode("b", false) + "]}");
    // Child a runs last in run 1 and rests for two runs, which leaves b to run and fail in runs 2
    // and 3. In run 4 a is free again and, being first, is taken before b.
    EXPECT_EQ(Runs(4), "a+ | b- | b- | a+ | ");
    // A child that failed does not rest: the one after it ran last.
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [2, 0], "children": [)" + StepNode("a", false) +
          ", " + StepNode("b") + "]}");
    EXPECT_EQ(Runs(2), "a- b+ | a- b+ | ");
}

// The only free child failed and every later one rests: the rests count down and the search starts over at the first.
TEST_F(FlowNodesTest, ASelectorWithOnlyRestingChildrenLeftWrapsAroundWithinTheRun) {
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [0, 1], "children": [)" + StepNode("a", false) +
          ", " + StepNode("b") + "]}");
    // Child b rests for 1 after run 1. In run 2 a fails and b is still resting, so the wrap uses
    // up that rest, a is tried a second time, and b runs.
    EXPECT_EQ(Runs(3), "a- b+ | a- a- b+ | a- a- b+ | ");
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [0, 2, 1], "children": [)" +
          StepNode("a", false) + ", " + StepNode("b") + ", " + StepNode("c") + "]}");
    // In run 2 b still rests, so c runs and takes a rest of 1, while b has 1 of its 2 left. In run
    // 3 both rest after a fails; the wrap frees both, and b comes first.
    EXPECT_EQ(Runs(3), "a- b+ | a- c+ | a- a- b+ | ");
}

TEST_F(FlowNodesTest, ChildrenBeyondTheLockCountersNeverRest) {
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [1], "children": [)" + StepNode("a", false) +
          ", " + StepNode("b") + "]}");
    // The list covers a alone. Child b, at index 1, has no count and runs last each time without
    // resting, while a's count of 1 does not apply because a fails.
    EXPECT_EQ(Runs(3), "a- b+ | a- b+ | a- b+ | ");
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "children": [)" + StepNode("a") + ", " + StepNode("b") + "]}");
    EXPECT_EQ(Runs(2), "a+ | a+ | ");
}

TEST_F(FlowNodesTest, TheSubTreeIsChosenByIndexOnceWhenTheTreeIsBuilt) {
    const std::string list = R"("behaviourTreeList": [")" + Tree("FlowSubA", StepNode("a")) + R"(", ")" +
                             Tree("FlowSubB", StepNode("b")) + R"(", ")" + Tree("FlowSubC", StepNode("c")) + R"("])";
    Start(R"({"type": "Velk.AI.SubBehaviourTreeSelectorParam", "subBehaviourTreeSelectorIdx": 1, )" + list + "}");
    // Indices count from 0, so 1 picks the second tree, and the second run keeps to it.
    EXPECT_EQ(Runs(2), "b+ | b+ | ");
    // Bound to the blackboard, the index is read as the tree is built; a later change is not seen.
    blackboard->Set("Which", 2);
    // The index comes from the key "Which", so it must be set before Start: 2 picks c, and the 0
    // set afterwards has no effect.
    Start(R"({"type": "Velk.AI.SubBehaviourTreeSelectorParam", "overridables": [{"slot": "SubBehaviourTreeSelectorIdx",
             "key": "Which"}], )" +
          list + "}");
    blackboard->Set("Which", 0);
    EXPECT_EQ(Runs(1), "c+ | ");
}

TEST_F(FlowNodesTest, ASubTreeIndexOutsideTheListRunsNoTree) {
    const std::string list = R"("behaviourTreeList": [")" + Tree("FlowSubOnly", StepNode("a")) + R"("])";
    // Announced before Start, because the index is read while the tree is built. Index 1 is just
    // past the end of a list of one.
    ExpectError("outside the list");
    Start(R"({"type": "Velk.AI.SubBehaviourTreeSelectorParam", "subBehaviourTreeSelectorIdx": 1, )" + list + "}");
    for (int tick = 0; tick < 3; ++tick) {
        // The node neither fails nor ends without a tree; it stays at Continue. Runs would hide
        // that, as it discards the state.
        EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Continue);
    }
    EXPECT_EQ(trace, "");
}

TEST_F(FlowNodesTest, TheArgumentsAreOnTheBlackboardBeforeTheSubTreesFirstNode) {
    const std::string tree = Tree("FlowArgs", R"({"type": "ArgumentsParam"})");
    Start(R"({"type": "Velk.AI.SubBehaviourTreeWithArgFloatParam", "behaviourTree": ")" + tree +
          R"(", "subTreeArg1": 1, "subTreeArg2": 2.5, "subTreeArg3": -4})");
    EXPECT_EQ(Runs(1), "1 2.5 -4 | ");
}

TEST_F(FlowNodesTest, ARepeatingSelectorStartsOverRatherThanFail) {
    Start(R"({"type": "Velk.AI.RepeatingSelectorParam", "children": [)" + StepNode("a", false) + ", " +
          StepNode("b", false) + "]}");
    for (int tick = 0; tick < 5; ++tick) {
        EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Continue);
    }
    // One child runs per tick, so five ticks give five steps. The second tick, where b fails as
    // the last child, still returns Continue, and the third starts at a again.
    EXPECT_EQ(trace, "a- b- a- b- a- ");
}

} // namespace
} // namespace Velk::AI
