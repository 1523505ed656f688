#pragma once

#include "presentation/animation/AnimationSet.h"

namespace Velk {

/// How long one clip blends into another. An absent side matches any clip.
struct AnimationTransition {
    Ptr<AnimationSet> fromClip;
    Ptr<AnimationSet> toClip;
    float transitionSec = 0;

    /// By id. A side that is given does not match an absent set.
    bool IsMatch(const Ptr<AnimationSet>& from, const Ptr<AnimationSet>& to) const;
};

class AnimationTransitionSet : public Object {
public:
    static constexpr float DEFAULT_SECONDS = 0.2f;

    explicit AnimationTransitionSet(std::vector<AnimationTransition> transitions,
                                    float defaultSeconds = DEFAULT_SECONDS)
        : m_Transitions(std::move(transitions)), m_Default(defaultSeconds) {}

    float DefaultSeconds() const { return m_Default; }
    /// That of the first match, or -1.
    float GetTransitionSec(const Ptr<AnimationSet>& current, const Ptr<AnimationSet>& next) const;

private:
    std::vector<AnimationTransition> m_Transitions;
    float m_Default;
};

} // namespace Velk
