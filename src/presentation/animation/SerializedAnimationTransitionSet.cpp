/*
 * Turns authored transitions, which refer to animations by name, into a runtime table that refers
 * to sets. Both CreateTransition overloads gather sets and a name map, then hand them to Build,
 * which resolves the names and appends the cuts to idle. Order matters, because the runtime table
 * returns its first match.
 */
#include "presentation/animation/SerializedAnimationTransitionSet.h"

namespace Velk {
namespace {

constexpr const char* IDLE_LOOP_NAME = "idle_001_lp";

bool CutsToIdle(const AnimationSet& set) {
    return set.name.starts_with(SerializedAnimationTransitionSet::AttackAnimationStartsName) ||
           set.name.starts_with(SerializedAnimationTransitionSet::OpSkillAnimationStartsName);
}

} // namespace

VELK_REGISTER(AnimationTransitionInfo) {
    VELK_FIELDS(m_FromAnimationName, m_ToAnimationName, m_TransitionSec);
}

VELK_REGISTER(SerializedAnimationTransitionSet) {
    VELK_FIELDS(m_TransitionInfos, m_Default);
}

Ptr<AnimationTransitionSet> SerializedAnimationTransitionSet::CreateTransition(
    std::span<const Ptr<AnimationSet>> animationSets) const {
    NameToSet nameToSet;
    for (const Ptr<AnimationSet>& set : animationSets) {
        if (set && set->clip) {
            // Transitions compare ids, so these must be set before the table is used. Where two
            // sets share a name, the later one takes its place in the map.
            set->SetId();
            nameToSet[set->name] = set;
        }
    }
    return Build(nameToSet, animationSets);
}

// Sets no ids and leaves the map as given, so the caller must have prepared both.
Ptr<AnimationTransitionSet> SerializedAnimationTransitionSet::CreateTransition(
    const NameToSet& nameToSet, const AnimationSetList& animationSetList,
    std::span<const Ptr<AnimationSetList>> attackAnimations, const Ptr<AnimationSetList>& addAnimationSetList) const {
    AnimationSetList::Sets all(animationSetList.begin(), animationSetList.end());
    for (const Ptr<AnimationSetList>& list : attackAnimations) {
        // Each list is dereferenced unchecked and must not be null, while the entries inside it
        // may be.
        all.insert(all.end(), list->begin(), list->end());
    }
    if (addAnimationSetList) {
        all.insert(all.end(), addAnimationSetList->begin(), addAnimationSetList->end());
    }
    return Build(nameToSet, all);
}

Ptr<AnimationTransitionSet> SerializedAnimationTransitionSet::Build(
    const NameToSet& nameToSet, std::span<const Ptr<AnimationSet>> animationSets) const {
    const auto isKnown = [&](const std::string& name) { return name.empty() || nameToSet.contains(name); };
    // Throws for a name that is not in the map, so isKnown must pass first. An empty name becomes
    // a null side, which matches anything.
    const auto side = [&](const std::string& name) { return name.empty() ? nullptr : nameToSet.at(name); };

    std::vector<AnimationTransition> transitions;
    for (const auto& [from, to, seconds] : m_TransitionInfos) {
        if (isKnown(from) && isKnown(to)) {
            transitions.push_back({side(from), side(to), seconds});
        }
    }
    // Appended after the authored entries, so those win: an authored 0.1 from "attack_001" to
    // "idle_001_lp" is found before the 0 added here. Without an idle loop in the map no cuts are
    // added.
    if (const auto idle = nameToSet.find(IDLE_LOOP_NAME); idle != nameToSet.end()) {
        for (const Ptr<AnimationSet>& set : animationSets) {
            if (set && CutsToIdle(*set)) {
                transitions.push_back({set, idle->second, 0});
            }
        }
    }
    return Make<AnimationTransitionSet>(std::move(transitions), m_Default);
}

} // namespace Velk
