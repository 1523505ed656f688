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
    Velk::BTParameter BTParameter;

private:
    VELK_REFLECT(VelkBehaviourTree);
};

} // namespace Velk::AI
