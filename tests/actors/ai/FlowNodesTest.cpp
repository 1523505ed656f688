#include "actors/ai/flow/FlowNodes.h"
#include "engine/content/Resources.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Velk::AI {
namespace {

std::string trace;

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
    trace += GetParam()->m_NodeName + (GetParam()->Succeeds ? "+ " : "- ");
    return GetParam()->Succeeds;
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
        evaluator = Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name));
        trace.clear();
    }

    /// Ticks until the tree ends, that many times, and gives the trace with "| " after each run.
    std::string Runs(int count) {
        for (int run = 0; run < count; ++run) {
            for (int tick = 0; tick < 20 && evaluator->Tick() == Nivora::BT::State::Continue; ++tick) {
            }
            trace += "| ";
        }
        return std::exchange(trace, {});
    }

    Ptr<Nivora::BT::Evaluator> evaluator;
    int m_Files = 0;
};

TEST_F(FlowNodesTest, ALockCounterRunsItsChildOnceThenRests) {
    Start(R"({"type": "Velk.AI.LockCounterParam", "lockCounter": 2, "child": )" + StepNode("a") + "}");
    EXPECT_EQ(Runs(6), "a+ | | | a+ | | | ");
    Start(R"({"type": "Velk.AI.LockCounterParam", "lockCounter": 0, "child": )" + StepNode("a") + "}");
    EXPECT_EQ(Runs(3), "a+ | a+ | a+ | ");
}

TEST_F(FlowNodesTest, TheChildThatRanLastRestsForItsCount) {
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [2, 0], "children": [)" + StepNode("a") + ", " +
          StepNode("b", false) + "]}");
    EXPECT_EQ(Runs(4), "a+ | b- | b- | a+ | ");
    // A child that failed does not rest: the one after it ran last.
    Start(R"({"type": "Velk.AI.LockCountSelectorParam", "lockCounters": [2, 0], "children": [)" + StepNode("a", false) +
          ", " + StepNode("b") + "]}");
    EXPECT_EQ(Runs(2), "a- b+ | a- b+ | ");
}

TEST_F(FlowNodesTest, ARepeatingSelectorStartsOverRatherThanFail) {
    Start(R"({"type": "Velk.AI.RepeatingSelectorParam", "children": [)" + StepNode("a", false) + ", " +
          StepNode("b", false) + "]}");
    for (int tick = 0; tick < 5; ++tick) {
        EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Continue);
    }
    EXPECT_EQ(trace, "a- b- a- b- a- ");
}

} // namespace
} // namespace Velk::AI
