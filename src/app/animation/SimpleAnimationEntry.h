#pragma once

#include "engine/animation/AnimationClip.h"

namespace Velk {

class SimpleAnimationPlayer;

struct SimpleAnimationConfig {
    /// Negative for the player's default.
    float FadeTime = 0;
    /// Negative plays backwards from the end.
    float PlaySpeed = 1;
    /// A fraction of the clip, counted from where the play would begin.
    float StartPosition = 0;
};

/// A named clip and how to play it.
struct SimpleAnimationEntry {
    /// The first of that name, or null.
    static const SimpleAnimationEntry* Find(std::span<const SimpleAnimationEntry> entries, std::string_view name);

    /// Does nothing without a clip.
    RoutineHandle PlayOn(SimpleAnimationPlayer& player) const;

    std::string name;
    Ptr<AnimationClip> clip;
    SimpleAnimationConfig config;
};

} // namespace Velk
