#include "actors/ai/AIData.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/AIMessage.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"

namespace Velk::AI {
namespace {

/// A group of a leader and two followers, each an actor of its own unique id thinking on its own blackboard.
class GroupOrdersTest : public testing::Test {
protected:
    GroupOrdersTest() {
        Resources::Add("GroupOrderTree.json", R"({"type": "Velk.AI.VelkBehaviourTree", "root":
            {"type": "Nivora.BT.RootParam", "child": {"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 1,
             "rightValue": 1, "key": "N"}}})");
        group->Initialize();
        leader = Join(1, true);
        first = Join(2, false);
        second = Join(3, false);
    }

    Ptr<AIData> Join(int32_t uniqueId, bool isLeader) {
        const Handle<Character> chara =
            SceneObject::Create("Enemy" + std::to_string(uniqueId))->AddComponent<Character>();
        chara->InitFields();
        const auto parameter = EnemyParameter::CreateFrom(Ptr<EnemyUnitModel>());
        parameter->UniqueId = uniqueId;
        chara->SetParameter(nullptr, parameter, nullptr);
        const auto data = Make<AIData>();
        const Ptr<Nivora::VisualScripting::Blackboard> blackboard = group->CreateBlackboard(isLeader);
        data->Set(chara, 7, 1, Resources::Load<VelkBehaviourTree>("GroupOrderTree"), blackboard, isLeader);
        data->Start(Make<Nivora::BT::Evaluator>(data->Tree, blackboard));
        group->Assign(data);
        return data;
    }

    /// The order a member found, or None.
    static AIMessageType Order(const Ptr<AIData>& member) {
        return member->Eval->GetBlackboard()->Get<AIMessageType>(AIMessage::ORDER_KEY);
    }

    Ptr<GroupAI> group = Make<GroupAI>(5);
    Ptr<AIData> leader, first, second;
};

TEST_F(GroupOrdersTest, TheLeadersOrderReachesItsFollowersAtTheEndOfTheFrameAndOneWaitsAtATime) {
    ASSERT_EQ(group->Status.Leader, leader);
    EXPECT_TRUE(group->SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Attack)));
    EXPECT_FALSE(group->SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Move))) << "one at a time";
    EXPECT_EQ(Order(first), AIMessageType::None) << "not before the end of the frame";
    group->LateUpdate();
    EXPECT_EQ(Order(first), AIMessageType::Attack);
    EXPECT_EQ(Order(second), AIMessageType::Attack);
    EXPECT_EQ(Order(leader), AIMessageType::None) << "the leader does not order itself";
    EXPECT_FALSE(group->HasMessageFromLeader());
    EXPECT_TRUE(group->SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Move))) << "the next one may go";
    group->LateUpdate();
    EXPECT_EQ(Order(second), AIMessageType::Move);
}

TEST_F(GroupOrdersTest, WhenTheLeaderLeavesItsFollowersFindTheOrderCancelledAtOnce) {
    group->Release(first);
    group->Release(leader);
    EXPECT_FALSE(group->Status.Leader);
    EXPECT_EQ(Order(second), AIMessageType::OrderReadyCancel);
    EXPECT_EQ(Order(first), AIMessageType::None) << "a member that left hears nothing";
    EXPECT_FALSE(group->HasMessageFromLeader());
    EXPECT_TRUE(group->SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Attack)));
    group->LateUpdate();
    EXPECT_EQ(Order(second), AIMessageType::OrderReadyCancel) << "without a leader an order is dropped";
    EXPECT_FALSE(group->HasMessageFromLeader());
}

// An order that reaches every follower leaves the keys of their boards as they were: a slot that a follower's node
// found before reads on without looking again, as the nodes of a whole group would otherwise all do in one frame.
TEST_F(GroupOrdersTest, AnOrderToTheGroupChangesNoFollowersKeys) {
    const Ptr<Nivora::VisualScripting::Blackboard>& board = second->Eval->GetBlackboard();
    board->Set("speed", 1.5f);
    Nivora::VisualScripting::BlackboardSlot slot;
    ASSERT_EQ(board->Get<float>("speed", slot), 1.5f);
    const std::uint64_t found = slot.Generation();
    group->Release(leader);
    EXPECT_EQ(Order(second), AIMessageType::OrderReadyCancel);
    EXPECT_EQ(board->Get<float>("speed", slot), 1.5f);
    EXPECT_EQ(slot.Generation(), found) << "the order added a key to the follower's board";
}

// Each order lands on the board that each member thinks on at that moment, whoever joined or left the group between
// two orders and whichever board a member's evaluator moved to meanwhile.
TEST_F(GroupOrdersTest, EachOrderReachesTheBoardThatEachMemberThinksOnWhileMembersComeAndGo) {
    ASSERT_TRUE(group->SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Attack)));
    group->LateUpdate();
    ASSERT_EQ(Order(first), AIMessageType::Attack);

    group->Release(first);
    const Ptr<AIData> third = Join(4, false);
    const Ptr<Nivora::VisualScripting::Blackboard> moved = group->CreateBlackboard(false);
    second->Eval->Reset(moved, nullptr, nullptr);
    ASSERT_TRUE(group->SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Move)));
    group->LateUpdate();
    EXPECT_EQ(Order(second), AIMessageType::Move) << "on the board it moved to";
    EXPECT_EQ(Order(third), AIMessageType::Move) << "a member that joined meanwhile";
    EXPECT_EQ(Order(first), AIMessageType::Attack) << "a member that left hears nothing more";

    group->Release(leader);
    EXPECT_EQ(Order(second), AIMessageType::OrderReadyCancel);
    EXPECT_EQ(Order(third), AIMessageType::OrderReadyCancel);
    EXPECT_EQ(Order(leader), AIMessageType::None);
}

} // namespace
} // namespace Velk::AI
