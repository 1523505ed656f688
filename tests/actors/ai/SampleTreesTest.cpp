#include "actors/ai/AIBuilder.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "assets/AssetPath.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/futures/Future.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"

namespace Velk::AI {
namespace {

using namespace Testing;

Ptr<VelkBehaviourTree> LoadTree(const char* kind, int32_t aiId) {
    const auto loading = ResourceManager::I()->Load<VelkBehaviourTree>(AssetPath::AIBT::NameData(kind, aiId), true);
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    return loading->GetValue();
}

TEST(SampleTreesTest, TheSampleEnemyAndSearchTreesLoadFromTheirBundlesAndDerive) {
    StartAssets();
    const auto enemy = AIBuilder::LoadBehaviourTree(1, false);
    ASSERT_TRUE(RunUntil([&] { return enemy->Completed(); }));
    ASSERT_TRUE(enemy->GetValue());
    const Ptr<VelkBehaviourTree> search = LoadTree("cmn", 1);
    ASSERT_TRUE(search);
    for (const Ptr<VelkBehaviourTree>& tree : {enemy->GetValue(), search}) {
        const auto evaluator = Make<Nivora::BT::Evaluator>(tree, Make<Nivora::VisualScripting::Blackboard>());
        ASSERT_TRUE(evaluator->Behaviour());
        EXPECT_FALSE(tree->GetAllNodes().empty());
    }
    EXPECT_NE(enemy->GetValue()->Dump().find("(AttackTaskParam)"), std::string::npos) << enemy->GetValue()->Dump();
}

} // namespace
} // namespace Velk::AI
