/*
 * Steps a state machine and cross-fades two mixer inputs, the state being left and the current
 * one. Advance takes at most one open transition, then moves the time on, sets both weights and
 * evaluates the mixer. Enter only swaps the inputs, so the weights catch up in the next Advance. A
 * trigger stays set until a transition uses it.
 */
#include "engine/animation/StatePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int LEAVING_INPUT = 0;
constexpr int CURRENT_INPUT = 1;

} // namespace

StatePlayer::StatePlayer(Ptr<AnimatorStates> states, Ptr<AnimationMixer> mixer)
    : m_States(std::move(states)), m_Mixer(std::move(mixer)) {
    if (!m_States->states.empty()) {
        Enter(m_States->states.front().name, 0);
    }
}

void StatePlayer::Enter(std::string_view name, float fadeTime) {
    const AnimatorState* state = m_States->Find(name);
    if (!state) {
        EngineLog::Warning("There is no state \"" + std::string(name) + "\"", m_States.Get());
        return;
    }

    m_Current = *state;
    m_Elapsed = 0;
    m_FadeTime = fadeTime;

    Ptr<ClipInstance> instance;
    if (state->clip) {
        instance = Make<ClipInstance>(state->clip);
        instance->SetSpeed(state->speed);
        // A clip that plays backwards starts at its end.
        instance->SetTime(state->speed < 0 ? state->clip->Length() : 0);
    }
    // Runs before the current input is replaced, and after the new fade time is stored, since
    // IsFading now means that the new fade is longer than 0. With two inputs, a fade that is cut
    // short drops its older clip.
    m_Mixer->Connect(LEAVING_INPUT, IsFading() ? m_Mixer->Input(CURRENT_INPUT) : nullptr);
    m_Mixer->Connect(CURRENT_INPUT, instance);
}

void StatePlayer::SetFlag(const std::string& flag, bool value) {
    if (value)
        m_Flags.insert(flag);
    else
        m_Flags.erase(flag);
}

bool StatePlayer::IsOpen(const AnimatorTransition& transition) const {
    // An empty `from` leads from every state but the target, which keeps a state from re-entering
    // itself.
    const bool leadsFromHere =
        transition.from.empty() ? transition.to != m_Current.name : transition.from == m_Current.name;
    const bool flagAllows = transition.flag.empty() || m_Flags.contains(transition.flag) == transition.flagValue;
    // Without a trigger the clip has to play through once. A state with no clip counts as finished
    // and is left at the next step.
    return leadsFromHere && flagAllows &&
           (transition.trigger.empty() ? NormalizedTime() >= 1 : m_Triggers.contains(transition.trigger));
}

void StatePlayer::Advance(float seconds) {
    // The first open transition in list order wins.
    const auto open =
        std::ranges::find_if(m_States->transitions, [this](const auto& transition) { return IsOpen(transition); });
    if (open != m_States->transitions.end()) {
        m_Triggers.erase(open->trigger);
        Enter(open->to, open->fadeTime);
    }

    m_Elapsed += seconds;
    // 0.1 s into a fade of 0.4 s gives 0.25 to the current input and 0.75 to the leaving one.
    const float weight = IsFading() ? m_Elapsed / m_FadeTime : 1;
    m_Mixer->SetWeight(CURRENT_INPUT, weight);
    m_Mixer->SetWeight(LEAVING_INPUT, 1 - weight);
    m_Mixer->Evaluate(seconds);
}

float StatePlayer::NormalizedTime() const {
    const float length = m_Current.clip ? m_Current.clip->Length() : 0;
    // A clip of 2 s at speed -2 reaches 1 after 1 s. The value goes on past 1.
    return length > 0 ? m_Elapsed * std::abs(m_Current.speed) / length : 1;
}

AnimatorStateInfo StatePlayer::Current() const {
    return {Animator::StringToHash(m_Current.name), NormalizedTime()};
}

} // namespace Engine
