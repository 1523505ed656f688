#pragma once

#include "actors/ai/AIController.h"

namespace Velk {

class EnemyPopState;
struct BTParameter;

namespace AI {
class AISearchOperation;
class VelkBehaviourTree;
} // namespace AI

/// The AI controller of every enemy: wires its behaviour tree, search tree, AI data and skill slots together for
/// each life of the actor. Made once per actor, and aligned to a cache line, it takes its memory from the recycled
/// blocks: the ordinary allocator's aligned blocks come from its slowest path.
class EnemyController : public AI::AIController, public Recycled {
public:
    ~EnemyController() override;

    void SetBehaviourTree(const Ptr<AI::VelkBehaviourTree>& tree) { m_BehaviourTree = tree; }
    void SetSearchOperationBehaviourTree(const Ptr<AI::VelkBehaviourTree>& tree) { m_SearchOpBehaviourTree = tree; }
    /// For a new life of the actor in the slot.
    void Initialize(const Handle<Character>& character, const Ptr<EnemyPopState>& popState);
    using AI::AIController::Initialize;

    void SetIgnoreHitDamageByOpmon(bool ignore) { m_IsIgnoreHitDamageByOpmon = ignore; }
    void SetInReturnedHome(bool returned) { IsReturnedHome = returned; }
    const Ptr<AI::VelkBehaviourTree>& BehaviourTree() const { return m_BehaviourTree; }
    const Ptr<AI::VelkBehaviourTree>& SearchOperationBehaviourTree() const { return m_SearchOpBehaviourTree; }
    /// Of the behaviour tree; none without one.
    const BTParameter* GetBTParameter() const;

    void OnInitialize() override;
    void SetUpBlackboard() override;
    void Release() override;
    bool IsHitDamageBy(const HitProcessInfo& info) override;

    /// The search of this life. The controller stops one that it lets go of.
    Ptr<AI::AISearchOperation> SearchOperation;
    bool IsReturnedHome = false;

protected:
    void OnUpdate(float deltaTime) override;
    /// The AI data with its evaluator, the view and the search, rewound, when the tree can be rewound: the next
    /// life renews them instead of building them again.
    void KeepForNextLife() override;

private:
    VELK_REFLECT(EnemyController);

    void ReplaceSearchOperation(Ptr<AI::AISearchOperation> operation);

    Ptr<AI::VelkBehaviourTree> m_BehaviourTree;
    Ptr<AI::VelkBehaviourTree> m_SearchOpBehaviourTree;
    bool m_IsIgnoreHitDamageByOpmon = false;
    Ptr<EnemyPopState> m_PopState;
    Ptr<AI::AIData> m_ReleasedData;
    Ptr<AI::AISearchOperation> m_ReleasedSearch;
};

} // namespace Velk
