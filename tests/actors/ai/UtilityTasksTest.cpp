#include "actors/ai/tasks/UtilityTasks.h"
#include "engine/content/Resources.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Velk::AI {
namespace {

Nivora::BT::State RunOnce(const std::string& node, const Ptr<Nivora::VisualScripting::Blackboard>& blackboard) {
    static int files = 0;
    const std::string name = "UtilityTree" + std::to_string(++files);
    Resources::Add(name + ".json",
                   R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
    const auto evaluator = Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    return evaluator->Tick();
}

TEST(UtilityTasksTest, ArithmeticWritesItsResultAndTheStatusPlaceholderFails) {
    const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
    struct Case {
        std::string node;
        std::string key;
        float expected;
    };
    for (const Case& c : {
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 7, "arithmeticSymbol": "Div",
                      "rightValue": -2, "key": "Quotient"})",
                  "Quotient", -3},
             Case{R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 7, "arithmeticSymbol": "Div",
                      "rightValue": 0, "key": "ByZero"})",
                  "ByZero", 0},
             Case{R"({"type": "Velk.AI.ArithmeticFloatTaskParam", "leftValue": 1.5, "arithmeticSymbol": "Mul",
                      "rightValue": 3, "key": "Product"})",
                  "Product", 4.5f},
         }) {
        EXPECT_EQ(RunOnce(c.node, blackboard), Nivora::BT::State::Success) << c.node;
        const float value = blackboard->Contains(c.key) && c.key == "Product"
                                ? blackboard->Get<float>(c.key)
                                : static_cast<float>(blackboard->Get<int32_t>(c.key));
        EXPECT_EQ(value, c.expected) << c.key;
    }
    EXPECT_EQ(RunOnce(R"({"type": "Velk.AI.SetStatusTaskParam", "key": "Hp"})", blackboard),
              Nivora::BT::State::Failure);
}

} // namespace
} // namespace Velk::AI
