#pragma once

#include "data/monsters/MonsterEnums.h"

namespace Nivora::VisualScripting {
class Blackboard;
}

namespace Velk::AI {

class AIData;
class AIMessage;
using Nivora::VisualScripting::Blackboard;

/// Who may attack at once.
struct GroupConstraint {
    /// Only one member attacks at a time. Nothing sets it yet.
    bool OnlySingleAttack = false;
};

/// The group's leader and what it may order.
struct GroupAIStatus {
    void SetLeader(const Ptr<AIData>& leader) { Leader = leader; }
    void SetLeaderInfo(std::vector<MonsterSpecies> species) { LeaderOrderableSpecies = std::move(species); }

    GroupConstraint Constraint;
    Ptr<AIData> Leader;
    std::vector<MonsterSpecies> LeaderOrderableSpecies = {MonsterSpecies::None};
};

/// The shared AI of one enemy group: the members' blackboards, the leader, and its orders to the others.
class GroupAI final : public Object {
public:
    explicit GroupAI(int32_t id) : GroupID(id) {}

    void Initialize();
    /// The leader's blackboard for the leader; a child of the root blackboard for anyone else.
    Ptr<Blackboard> CreateBlackboard(bool isLeader);
    /// The same for a member back from the pool, whose previous board is taken over blank where it was a follower's of
    /// this group: it reads as a new one would, and the member's trees, which found their keys on it, need not look
    /// them up again.
    Ptr<Blackboard> CreateBlackboard(bool isLeader, const Ptr<Blackboard>& previous);
    void Assign(const Ptr<AIData>& ai);
    void Release(const Ptr<AIData>& ai);
    /// False while an order waits for delivery.
    bool SendMessageFromLeader(const Ptr<AIMessage>& message);
    bool HasMessageFromLeader() const { return static_cast<bool>(m_MessageFromLeader); }
    /// Delivers the waiting order, after every update of the frame.
    void LateUpdate() { SendMessageIfExist(); }
    bool IsExistFollower(bool includeLeader) const;
    bool IsAttackableMember() const;
    bool IsOrderableFollower(const AIData& followerAi) const;
    void SendMessage(const AIData& aiData, const AIMessage& message);
    const std::vector<Ptr<AIData>>& Members() const { return m_AiDatas; }

    int32_t GroupID = 0;
    Ptr<Blackboard> RootBlackboard;
    Ptr<Blackboard> LeaderBlackboard;
    GroupAIStatus Status;
    /// Orders are delivered while set; nothing clears it yet.
    bool LockMessage = true;

private:
    void SendMessageIfExist();
    bool IsLeaderActor(const AIData& ai) const;

    std::vector<Ptr<AIData>> m_AiDatas;
    Ptr<AIMessage> m_MessageFromLeader;
};

} // namespace Velk::AI
