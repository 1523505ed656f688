#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    /// Without one, the state leaves the pose alone and is over at once.
    Ptr<AnimationClip> clip;
    float speed = 1;
};

struct AnimatorTransition {
    /// Empty for any state but `to`.
    std::string from;
    std::string to;
    /// Taken when this trigger is set, which uses it up. Without one it is taken when the clip has played once.
    std::string trigger;
    float fadeTime = 0;
    /// If named, it is taken only while this flag has that value.
    std::string flag;
    bool flagValue = true;
};

/// A small state machine for an animator. It starts in the first state and takes the first transition that is open.
class AnimatorStates : public Asset {
public:
    const AnimatorState* Find(std::string_view name) const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// All zero without a state. During a fade it describes the state being entered.
struct AnimatorStateInfo {
    int nameHash = 0;
    /// Passes of the clip so far; it goes on beyond 1.
    float normalizedTime = 0;

    bool IsName(std::string_view name) const;
};

} // namespace Engine
