/*
 * Picks the blend time between two sets by walking the transitions in order, so an earlier entry
 * hides later ones that match the same pair.
 */
#include "presentation/animation/AnimationTransitionSet.h"

namespace Velk {

bool AnimationTransition::IsMatch(const Ptr<AnimationSet>& from, const Ptr<AnimationSet>& to) const {
    return (!fromClip || (from && from->id == fromClip->id)) && (!toClip || (to && to->id == toClip->id));
}

float AnimationTransitionSet::GetTransitionSec(const Ptr<AnimationSet>& current, const Ptr<AnimationSet>& next) const {
    for (const AnimationTransition& transition : m_Transitions) {
        if (transition.IsMatch(current, next))
            return transition.transitionSec;
    }
    // Negative, so a missing entry is distinct from an authored 0-second cut.
    return -1;
}

} // namespace Velk
