#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/animation/AnimatorStates.h"

#include <set>

namespace Engine {

/// Runs an animator's state machine on a mixer of its own.
class StatePlayer : public Object {
public:
    StatePlayer(Ptr<AnimatorStates> states, Ptr<AnimationMixer> mixer);

    void SetTrigger(std::string_view trigger) { m_Triggers.emplace(trigger); }
    void SetFlag(const std::string& flag, bool value);
    /// Warns and stays put when there is no such state.
    void Enter(std::string_view name, float fadeTime);
    void Advance(float seconds);

    AnimatorStateInfo Current() const;
    bool IsFading() const { return m_Elapsed < m_FadeTime; }

private:
    bool IsOpen(const AnimatorTransition& transition) const;
    float NormalizedTime() const;

    Ptr<AnimatorStates> m_States;
    Ptr<AnimationMixer> m_Mixer;
    std::set<std::string, std::less<>> m_Triggers;
    std::set<std::string> m_Flags;
    AnimatorState m_Current;
    float m_Elapsed = 0;
    float m_FadeTime = 0;
};

} // namespace Engine
