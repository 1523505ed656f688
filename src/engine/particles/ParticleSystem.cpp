/*
 * Runs a particle system as a small state machine around its emitter, which holds the particles
 * and the elapsed time. Calls to play, pause, stop or simulate set the state, on one system or on
 * those below it too. While the state is playing, the frame step advances the emitter by the
 * clock's delta. The system stops itself once emission has ended and no particle is left.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(ParticleRange) {
    VELK_FIELDS(min, max);
}

VELK_REGISTER(ParticleBurst) {
    VELK_FIELDS(time, count);
}

VELK_REGISTER(ParticleSettings) {
    VELK_FIELDS(duration, loop, startDelay, maxParticles, rate, bursts, shape, radius, coneAngle, boxSize, lifetime,
                speed, size, rotation, spin, color, worldSpace, acceleration, drag, sizeOverLife, colorOverLife);
}

VELK_REGISTER(ParticleSystem) {
    VELK_FIELDS(settings, playOnEnable, m_EmissionEnabled);
}

namespace {

std::mt19937 seeds;
// Reseeding with the default seed makes plays draw the same sequence of seeds again after a reset.
const ProcessReset reset([] { seeds.seed(); });

} // namespace

template <class Act>
void ParticleSystem::ForSystems(WithChildren children, Act act) {
    if (children == WithChildren::No) {
        act(*this);
        return;
    }
    for (const Handle<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        act(*system);
    }
}

void ParticleSystem::Play(WithChildren children) {
    ForSystems(children, [](ParticleSystem& system) {
        // One that cannot step would never finish.
        if (!system.IsEnabled() || !system.GetSceneObject()->IsActiveInHierarchy()) {
            return;
        }
        // A paused system skips the restart even if its emission was stopped, so it only lives out
        // what it has left.
        if (!system.IsPaused() && !system.m_IsEmitting) {
            system.m_Seed = static_cast<std::uint32_t>(seeds());
            system.Restart();
        }
        system.m_State = State::Playing;
    });
}

void ParticleSystem::Pause(WithChildren children) {
    ForSystems(children, [](ParticleSystem& system) {
        if (system.IsPlaying()) {
            system.m_State = State::Paused;
        }
    });
}

void ParticleSystem::Stop(ParticleStop mode, WithChildren children) {
    ForSystems(children, [mode](ParticleSystem& system) {
        system.m_IsEmitting = false;
        if (mode == ParticleStop::Clear) {
            system.m_Emitter.Clear();
        }
        // With 5 particles alive, `LetLiveOut` keeps the state as it is, and `Advance` sets it to
        // stopped after the fifth has died.
        if (system.Particles().empty()) {
            system.m_State = State::Stopped;
        }
    });
}

void ParticleSystem::Simulate(float time, WithChildren children) {
    ForSystems(children, [time](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled()) {
            return;
        }
        // Taken before `Advance`, which may set the state to stopped; a stopped system ends up
        // paused here, so the frame step leaves the result standing.
        const State state = system.IsPlaying() ? State::Playing : State::Paused;
        system.m_Emitter.Clear();
        system.Restart();
        system.Advance(time);
        system.m_State = state;
    });
}

void ParticleSystem::Restart() {
    // The seed is left as it is: `Play` draws a new one first, `Simulate` does not. Clearing is up
    // to the caller too.
    m_Emitter.Rewind(m_Seed);
    m_IsEmitting = true;
}

void ParticleSystem::Advance(float seconds) {
    // Switching emission off leaves `m_IsEmitting` set, so the system still counts as emitting
    // until it runs out.
    m_Emitter.Advance(settings, GetTransform()->LocalToWorld(), seconds, m_IsEmitting && m_EmissionEnabled);
    if (m_Emitter.HasRunOut(settings)) {
        m_IsEmitting = false;
    }
    if (!m_IsEmitting && Particles().empty()) {
        m_State = State::Stopped;
    }
}

void ParticleSystem::AfterFrameStep() {
    if (IsPlaying()) {
        Advance(Clock::DeltaTime());
    }
}

void ParticleSystem::WhenEnabled() {
    if (playOnEnable && !IsPaused()) {
        Play(WithChildren::No);
    }
}

void ParticleSystem::WhenDisabled() {
    // A paused system keeps its state and particles, and `WhenEnabled` then leaves it paused.
    if (!IsPaused()) {
        Stop(ParticleStop::Clear, WithChildren::No);
    }
}

} // namespace Engine
