#pragma once

#include "framework/bt/asset/BehaviourTree.h"

namespace Velk {

/// An enemy's settings that its behaviour tree carries.
struct BTParameter {
    /// The shares of maximum HP at which the enemy's behaviour changes; absent when the tree gives none.
    std::optional<std::vector<float>> BehaviorChangeTimingHpRateList;
};

} // namespace Velk

namespace Velk::AI {

/// The behaviour-tree asset of every enemy, search and companion AI.
class VelkBehaviourTree final : public Nivora::BT::BehaviourTree {
public:
    /// Whether an evaluator of this tree, rewound when its actor is released, starts its next life as a new one
    /// would: every node of the tree is of a kind whose reset clears all it keeps between runs.
    bool CanRewind() const;

    Velk::BTParameter BTParameter;

private:
    VELK_REFLECT(VelkBehaviourTree);

    mutable std::optional<bool> m_CanRewind;
};

} // namespace Velk::AI
