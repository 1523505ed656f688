#include "actors/ai/tasks/AttackTask.h"
#include "engine/content/Resources.h"
#include "framework/bt/runtime/Evaluator.h"
#include "support/engine/Frames.h"

namespace Velk::AI {
namespace {

using namespace Testing;

State TickOnce(const std::string& name, const std::string& node, const Ptr<Blackboard>& blackboard) {
    Resources::Add(name + ".json",
                   R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
    RunFrames(1);
    return Make<Evaluator>(Resources::Load<BehaviourTree>(name), blackboard)->Tick();
}

TEST(AttackTasksTest, AChainWithoutAttacksFailsAtOnce) {
    EXPECT_EQ(TickOnce("EmptyChain", R"({"type": "Velk.AI.SuccessiveAttackTaskParam"})", Make<Blackboard>()),
              State::Failure);
}

} // namespace
} // namespace Velk::AI
