#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class EnemyController;
class ITargetable;

namespace AI {
class AISearchOperation;
}

/// Whoever waits for the answer of a target search.
class ISearchTargetReciver {
public:
    virtual ~ISearchTargetReciver() = default;
    virtual void OnRecieve(bool result, ITargetable* target) = 0;
};

/// An enemy's target search: on request it runs the search tree of its AI until that reports a find, and answers
/// the receiver that waits.
class SearchOperator : public CharacterModule, public ITickModule, public ISearchTargetReciver {
public:
    /// A receiver still waiting is answered with no result first; without a search operation the new one is answered
    /// so at once. The receiver must be an Object; it is not kept alive.
    void SearchTarget(ISearchTargetReciver* receiver);
    /// A new search whose answer nobody waits for.
    void SearchTargetWithDefaultReceiver() { SearchTarget(this); }
    void SetEnemyController(const Handle<EnemyController>& controller) {
        m_EnemyCtrl = controller;
        SetSearching(nullptr);
    }
    Ptr<AI::AISearchOperation> SearchOperation() const;
    void OnRecieve(bool /*result*/, ITargetable* /*target*/) override {}

protected:
    void OnAttach(Character& character) override;
    void Update() override;

private:
    void Answer(bool result, ITargetable* target);
    void SetSearching(Ptr<AI::AISearchOperation> operation);
    /// Its tick does nothing while nobody waits for an answer.
    void SleepUnlessWaitedFor();

    Handle<Character> m_Owner;
    Handle<EnemyController> m_EnemyCtrl;
    // What every tick reads, together on a line.
    alignas(64) Weak<ISearchTargetReciver> m_Reciever;
    /// The search started for whoever waits, until it answers: its controller stops it when it lets go of it, so
    /// that a tick reads neither the controller nor its field.
    Ptr<AI::AISearchOperation> m_Searching;
    /// The search being ticked, which a replacement moves aside rather than lets go of: its tick holds no count of
    /// its own. The next tick lets go of it.
    const AI::AISearchOperation* m_Ticked = nullptr;
    Ptr<AI::AISearchOperation> m_Parked;
    bool m_WaitsForItself = false;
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
