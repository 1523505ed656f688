#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class EnemyController;
class ITargetable;

namespace AI {
class AISearchOperation;
}

class SearchOperator;

/// Whoever waits for the answer of a target search.
class ISearchTargetReciver {
public:
    ISearchTargetReciver() = default;
    /// A copy waits for nothing.
    ISearchTargetReciver(const ISearchTargetReciver& /*other*/) {}
    ISearchTargetReciver& operator=(const ISearchTargetReciver& /*other*/) { return *this; }
    /// One that goes while it waits tells its search operator, which then waits no more.
    virtual ~ISearchTargetReciver();
    virtual void OnRecieve(bool result, ITargetable* target) = 0;

private:
    friend class SearchOperator;

    /// The operator that it waits for, so that the operator's tick learns of its end without reading it.
    Weak<SearchOperator> m_AwaitedOperator;
};

/// An enemy's target search: on request it runs the search tree of its AI until that reports a find, and answers
/// the receiver that waits. It can wait for itself, and then ignores the answer.
class alignas(64) SearchOperator : public CharacterModule, public ITickModule {
public:
    /// A receiver still waiting is answered with no result first; without a search operation the new one is answered
    /// so at once. The receiver must be an Object; it is not kept alive.
    void SearchTarget(ISearchTargetReciver* receiver);
    /// A new search whose answer nobody waits for.
    void SearchTargetWithDefaultReceiver();
    void SetEnemyController(const Handle<EnemyController>& controller) {
        m_EnemyCtrl = controller;
        SetSearching(nullptr);
    }
    Ptr<AI::AISearchOperation> SearchOperation() const;

protected:
    void OnAttach(Character& character) override;
    void Update() override;
    /// The lines that a tick of the running search reads before its tree's nodes.
    std::size_t AheadLines(std::span<const void*> out) const override;

private:
    friend class ISearchTargetReciver;

    /// Answers whoever waited with no result, and starts a search for the receiver or for itself.
    void Search(ISearchTargetReciver* receiver, bool forItself);
    void Wait(ISearchTargetReciver* receiver);
    void Answer(bool result, ITargetable* target);
    void SetSearching(Ptr<AI::AISearchOperation> operation);
    /// Its tick does nothing while nobody waits for an answer.
    void SleepUnlessWaitedFor();
    /// The receiver that waits has gone.
    void LoseReceiver() { m_State &= static_cast<std::uint8_t>(~RECEIVER_WAITS); }
    /// The receiver that waits waits for another operator too, which it tells of its end instead.
    void UnlinkReceiver() { m_State |= RECEIVER_UNLINKED; }
    bool IsWaitedFor() const {
        if (m_State & WAITS_FOR_ITSELF)
            return true;
        return (m_State & RECEIVER_WAITS) && (!(m_State & RECEIVER_UNLINKED) || m_Reciever);
    }

    // What every tick reads lies on the first line, beside the tick's entry point: the state and the search.
    enum : std::uint8_t {
        /// A receiver waits, which tells this operator when it goes.
        RECEIVER_WAITS = 1,
        /// The receiver that waits tells another operator of its end: the tick asks it whether it is still there.
        RECEIVER_UNLINKED = 2,
        /// The operator waits for itself.
        WAITS_FOR_ITSELF = 4,
        /// The search runs its tick.
        TICKING = 8,
        /// A search replaced during its own tick is held aside until the next tick.
        PARKED = 16,
    };
    std::uint8_t m_State = 0;
    /// The search started for whoever waits, until it answers: its controller stops it when it lets go of it, so
    /// that a tick reads neither the controller nor its field. Its tick holds no count of its own.
    Ptr<AI::AISearchOperation> m_Searching;
    Handle<Character> m_Owner;
    Handle<EnemyController> m_EnemyCtrl;
    Weak<ISearchTargetReciver> m_Reciever;
    Ptr<AI::AISearchOperation> m_Parked;
};

/// Starts a target search of the sequence's character from an action sequence; the answer is ignored.
class ForceSearchTargetEvent final : public AutoGenerate::ForceSearchTargetEventAutoGenerate,
                                     public ISearchTargetReciver {
public:
    void Begin() override;
    void OnRecieve(bool /*result*/, ITargetable* /*target*/) override {}

private:
    VELK_REFLECT(ForceSearchTargetEvent);
};

} // namespace Velk
