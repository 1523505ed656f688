#include "actors/ai/director/GroupAI.h"

#include "actors/ai/AIData.h"
#include "actors/ai/director/AIMessage.h"
#include "actors/character/Character.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Velk::AI {

void GroupAI::Initialize() {
    if (RootBlackboard) {
        RootBlackboard->Clear();
    } else {
        RootBlackboard = Make<Blackboard>();
    }
    if (LeaderBlackboard) {
        LeaderBlackboard->Clear();
    } else {
        LeaderBlackboard = Make<Blackboard>(RootBlackboard);
    }
    LeaderBlackboard->Set("IsLeader", true);
}

Ptr<Blackboard> GroupAI::CreateBlackboard(bool isLeader) {
    return isLeader ? LeaderBlackboard : Make<Blackboard>(RootBlackboard);
}

Ptr<Blackboard> GroupAI::CreateBlackboard(bool isLeader, const Ptr<Blackboard>& previous) {
    if (isLeader || !previous || previous == LeaderBlackboard || !RootBlackboard ||
        previous->Parent() != RootBlackboard) {
        return CreateBlackboard(isLeader);
    }
    previous->Blank();
    return previous;
}

void GroupAI::Assign(const Ptr<AIData>& ai) {
    ai->Group = this;
    // A follower's board holds the order key from the start, as no order: an order sent to the whole group then
    // overwrites the key on each board rather than adds it, which would have every node of every member's trees look
    // its keys up again in the same frame.
    if (!ai->IsLeader && ai->Blackboard && !ai->Blackboard->ContainsKey(AIMessage::ORDER_KEY)) {
        ai->Blackboard->Set(AIMessage::ORDER_KEY, AIMessageType::None);
    }
    if (ai->IsLeader && !Status.Leader) {
        Status.SetLeader(ai);
    }
    m_AiDatas.push_back(ai);
}

bool GroupAI::IsLeaderActor(const AIData& ai) const {
    return Status.Leader && Status.Leader->Chara && ai.Chara &&
           Status.Leader->Chara->UniqueId() == ai.Chara->UniqueId();
}

void GroupAI::Release(const Ptr<AIData>& ai) {
    const auto found = std::ranges::find(m_AiDatas, ai);
    if (found == m_AiDatas.end()) {
        return;
    }
    m_AiDatas.erase(found);
    if (!IsLeaderActor(*ai)) {
        return;
    }
    Status.Leader = nullptr;
    if (!m_MessageFromLeader) {
        m_MessageFromLeader = AIMessageFactory::Create(AIMessageType::OrderReadyCancel);
    }
    // An order only writes the members' boards, which leaves the list as it is: it is walked in place, as a copy of
    // a large group's would cost the frame the leader leaves in more than the orders.
    for (const Ptr<AIData>& member : m_AiDatas) {
        if (IsOrderableFollower(*member)) {
            SendMessage(*member, *m_MessageFromLeader);
        }
    }
    m_MessageFromLeader = nullptr;
}

bool GroupAI::SendMessageFromLeader(const Ptr<AIMessage>& message) {
    if (m_MessageFromLeader) {
        return false;
    }
    m_MessageFromLeader = message;
    return true;
}

void GroupAI::SendMessageIfExist() {
    if (!Status.Leader || !Status.Leader->Chara) {
        m_MessageFromLeader = nullptr;
        return;
    }
    if (!m_MessageFromLeader || !LockMessage) {
        return;
    }
    for (const Ptr<AIData>& member : m_AiDatas) {
        if (!IsLeaderActor(*member) && IsOrderableFollower(*member)) {
            SendMessage(*member, *m_MessageFromLeader);
        }
    }
    m_MessageFromLeader = nullptr;
}

bool GroupAI::IsExistFollower(bool includeLeader) const {
    if (includeLeader) {
        return !m_AiDatas.empty();
    }
    return std::ranges::any_of(m_AiDatas, [this](const Ptr<AIData>& ai) { return !IsLeaderActor(*ai); });
}

bool GroupAI::IsAttackableMember() const {
    if (!Status.Constraint.OnlySingleAttack) {
        return true;
    }
    return std::ranges::none_of(m_AiDatas, [](const Ptr<AIData>& ai) { return ai->IsAttacking; });
}

bool GroupAI::IsOrderableFollower(const AIData& followerAi) const {
    const std::vector<MonsterSpecies>& species = Status.LeaderOrderableSpecies;
    if (species.empty() || (species.size() == 1 && species.front() == MonsterSpecies::None)) {
        return true;
    }
    return std::ranges::find(species, followerAi.Species) != species.end();
}

void GroupAI::SendMessage(const AIData& aiData, const AIMessage& message) {
    if (message.ValueType() != AIMessageValueType::Flag || !aiData.Eval) {
        return;
    }
    if (const Ptr<Blackboard>& blackboard = aiData.Eval->GetBlackboard()) {
        blackboard->Set(AIMessage::ORDER_KEY, message.Type());
    }
}

} // namespace Velk::AI
