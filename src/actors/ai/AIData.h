#pragma once

#include "data/monsters/MonsterEnums.h"

namespace Nivora::BT {
class Evaluator;
}
namespace Nivora::VisualScripting {
class Blackboard;
}

namespace Velk {
class Character;
struct EnemyUnitModel;
} // namespace Velk

namespace Velk::AI {

class GroupAI;
class VelkBehaviourTree;
using Nivora::BT::Evaluator;
using Nivora::VisualScripting::Blackboard;

/// What a group asks of a member's AI.
class IAIData {
public:
    virtual ~IAIData() = default;
    virtual bool GetIsLeader() const = 0;
    virtual bool GetIsAttacking() const = 0;
    virtual void SetIsAttacking(bool isAttacking) = 0;
    virtual Ptr<GroupAI> GetGroup() const = 0;
};

/// One AI's tree, blackboard, evaluator and think schedule. What its controller reads on every frame, the actor, the
/// state and the schedule, fills the first cache line after the two tables of virtual functions: an AI that does not
/// think in a frame touches no other line of its data.
class alignas(64) AIData : public Object, public IAIData {
public:
    static constexpr int32_t DEFAULT_TICK_WEIGHT = 3;

    void Set(const Handle<Character>& chara, int64_t enemyId, int32_t aiId, const Ptr<VelkBehaviourTree>& behaviourTree,
             const Ptr<Blackboard>& bb, bool isLeader);
    void WriteBlackboard();
    /// Data released with its actor, made over for the actor's next life as new data would be. The evaluator stays
    /// only when it was made for the same tree and that tree can be rewound; the caller gives it its context.
    void Renew(const Handle<Character>& chara, int64_t enemyId, int32_t aiId,
               const Ptr<VelkBehaviourTree>& behaviourTree, const Ptr<Blackboard>& bb, bool isLeader);
    /// Reuses the data for a new life of an actor.
    void Reset(const Handle<Character>& chara, const Ptr<EnemyUnitModel>& unit, bool isLeader,
               const Ptr<Blackboard>& newBB);
    virtual void Restart();
    void Release();
    bool HasAI() const { return AiId > 0; }
    bool IsSame(const EnemyUnitModel& unit) const;
    /// Replaces the evaluator. Replace it only so while it may tick: one replaced during its own tick is kept until
    /// that tick returns.
    void Start(Ptr<Evaluator> eval);
    /// Whether the actor thinks in this frame by its schedule.
    bool CheckTickSchedule() const;
    /// The schedule's answer for the actor of this unique id, for a caller that holds the actor already.
    bool IsScheduledFor(int32_t uniqueId) const {
        // Equal remainders, also for a negative id: the difference is a multiple of the weight.
        return TickWeight > 0 && (static_cast<int64_t>(uniqueId) - m_TickCount) % TickWeight == 0;
    }
    /// Ticks the evaluator once and once more for each step of acceleration, when forced or by the schedule.
    void Tick(bool force);
    /// A frame that does not think: the schedule moves on, as Tick does.
    void SkipTick() { ++m_TickCount; }
    int32_t TickCount() const { return m_TickCount; }
    int64_t EnemyId() const { return m_EnemyId; }

    bool GetIsLeader() const override { return IsLeader; }
    bool GetIsAttacking() const override { return IsAttacking; }
    void SetIsAttacking(bool isAttacking) override { IsAttacking = isAttacking; }
    Ptr<GroupAI> GetGroup() const override { return Group.Pin(); }

    Handle<Character> Chara;
    bool IsActive = false;
    int32_t AiId = 0;
    int32_t TickWeight = DEFAULT_TICK_WEIGHT;

private:
    int32_t m_TickCount = 0;

public:
    bool IsLeader = false;

private:
    /// The evaluator ticks, and Start has put it aside meanwhile: the tick holds no share of it, so that a thinking
    /// frame does not touch the line of its count. On the line of the evaluator.
    enum : std::uint8_t {
        EVAL_TICKING = 1,
        EVAL_REPLACED = 2
    };
    std::uint8_t m_EvalState = 0;

public:
    /// Read with the evaluator on every thinking frame, in the same line.
    int32_t ThinkingAcceleration = 0;
    Ptr<VelkBehaviourTree> Tree;
    Ptr<Blackboard> Blackboard;
    /// Replaced through Start, which keeps the one that ticks.
    Ptr<Evaluator> Eval;
    MonsterSpecies Species = MonsterSpecies::None;
    /// The group that holds this member; weak, as the group holds its members.
    Weak<GroupAI> Group;
    bool IsAttacking = false;

private:
    /// The ticks of a thinking frame, over which the data keeps its evaluator alive.
    void TickEvaluators();

    int64_t m_EnemyId = 0;
    /// The evaluator that Start replaced during its tick, until the tick returns.
    Ptr<Evaluator> m_ReplacedEval;
};

} // namespace Velk::AI
