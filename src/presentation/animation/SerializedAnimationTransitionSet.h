#pragma once

#include "presentation/animation/AnimationTransitionSet.h"

namespace Velk {

/// A transition as it is authored. An empty name stands for any animation.
struct AnimationTransitionInfo {
    std::string m_FromAnimationName;
    std::string m_ToAnimationName;
    float m_TransitionSec = 0;
};

/// The authored cross-fade times that characters share. A character's own table leaves out those that name an
/// animation which it lacks, and ends with a hard cut to the idle loop from each attack and option skill.
class SerializedAnimationTransitionSet : public Asset {
public:
    using NameToSet = std::unordered_map<std::string, Ptr<AnimationSet>>;

    static constexpr const char* AttackAnimationStartsName = "attack_";
    static constexpr const char* OpSkillAnimationStartsName = "op_skill_";

    /// Also gives the sets their ids.
    Ptr<AnimationTransitionSet> CreateTransition(std::span<const Ptr<AnimationSet>> animationSets) const;
    /// The last list may be none.
    Ptr<AnimationTransitionSet> CreateTransition(const NameToSet& nameToSet, const AnimationSetList& animationSetList,
                                                 std::span<const Ptr<AnimationSetList>> attackAnimations,
                                                 const Ptr<AnimationSetList>& addAnimationSetList) const;

private:
    VELK_REFLECT(SerializedAnimationTransitionSet);

    Ptr<AnimationTransitionSet> Build(const NameToSet& nameToSet,
                                      std::span<const Ptr<AnimationSet>> animationSets) const;

    std::vector<AnimationTransitionInfo> m_TransitionInfos;
    float m_Default = AnimationTransitionSet::DEFAULT_SECONDS;
};

} // namespace Velk
