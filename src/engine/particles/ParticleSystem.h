#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ParticleStop {
    LetLiveOut,
    Clear
};

/// Whether a call also reaches the active systems further down the hierarchy.
enum class WithChildren : bool {
    No,
    Yes
};

/// Emits and moves particles by scaled time, seen or not; a ParticleRenderer beside it draws them. Disabling it stops
/// it and removes its particles, unless it is paused.
class ParticleSystem : public Component {
public:
    /// Resumes when paused, starts over when it has stopped emitting, and otherwise changes nothing.
    void Play(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    void Stop(ParticleStop mode = ParticleStop::LetLiveOut, WithChildren children = WithChildren::Yes);
    /// Starts over and jumps to that many seconds in. A playing system goes on from there; any other is left paused.
    void Simulate(float time, WithChildren children = WithChildren::Yes);

    /// From `Play` until the emission is over and the last particle has died; false while paused.
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    /// Playing, and neither stopped nor at the end of its duration.
    bool IsEmitting() const { return IsPlaying() && m_IsEmitting; }
    /// Seconds since it started.
    float Time() const { return static_cast<float>(m_Emitter.Elapsed()); }

    /// With emission off the system runs its course, but no particle is born.
    bool IsEmissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }

    std::span<const Particle> Particles() const { return m_Emitter.Particles(); }

    /// May be changed at any time.
    ParticleSettings settings;
    bool playOnEnable = true;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// After the components that make effects follow their targets.
    int StepOrder() const override { return 200; }

private:
    VELK_REFLECT(ParticleSystem);

    enum class State {
        Stopped,
        Playing,
        Paused
    };

    void AfterFrameStep() override;
    template <class Act>
    void ForSystems(WithChildren children, Act act);
    void Restart();
    void Advance(float seconds);

    bool m_EmissionEnabled = true;

    ParticleEmitter m_Emitter;
    State m_State = State::Stopped;
    bool m_IsEmitting = false;
    /// Of the present play, which `Simulate` repeats.
    std::uint32_t m_Seed = 1;
};

} // namespace Engine
