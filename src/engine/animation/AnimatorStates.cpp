/*
 * Registers the fields of the state machine's data types and looks states up by name.
 */
#include "engine/animation/AnimatorStates.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Engine {

VELK_REGISTER(AnimatorState) {
    VELK_FIELDS(name, clip, speed);
}

VELK_REGISTER(AnimatorTransition) {
    VELK_FIELDS(from, to, trigger, fadeTime, flag, flagValue);
}

VELK_REGISTER(AnimatorStates) {
    VELK_FIELDS(states, transitions);
}

// The first of several states with one name wins. The pointer leads into `states`, so growing that
// list can leave it dangling.
const AnimatorState* AnimatorStates::Find(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    return state == states.end() ? nullptr : &*state;
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return nameHash == Animator::StringToHash(name);
}

} // namespace Engine
