/*
 * Moves particles along and gives birth to new ones from a clock that counts seconds since the
 * last rewind. Advance first flies and removes the old particles, then works out which births fall
 * into the step, and Spawn flies each newborn from its exact birth time to the step's end. All
 * randomness comes from m_Random, so the order of the draws decides what a seed looks like.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SHORTEST_PASS = 0.01f;

// The lower limit keeps EmitBetween from dividing by zero and from endless passes when the
// duration is zero.
double PassLength(const ParticleSettings& settings) {
    return std::max(settings.duration, SHORTEST_PASS);
}

/// Exact for any length of step, so that a particle's path does not depend on the frame rate.
void Fly(Particle& particle, const ParticleSettings& settings, float seconds) {
    if (settings.drag > 0) {
        // The velocity at which drag cancels the acceleration: -10 with a drag of 2 settles at -5.
        // Only the excess over it fades.
        const Vector3 terminal = settings.acceleration / settings.drag;
        const Vector3 excess = particle.velocity - terminal;
        // The share of the excess gone after this time, 1 - e^(-drag * seconds). expm1 keeps it
        // precise when the product is tiny.
        const float lost = -std::expm1(-settings.drag * seconds);
        particle.position += terminal * seconds + excess * (lost / settings.drag);
        particle.velocity -= excess * lost;
    } else {
        // Uses the velocity from before the step, so it must come first. From rest at acceleration
        // 10, one second covers 5 units, whether in one step or two halves.
        particle.position += (particle.velocity + settings.acceleration * (seconds / 2)) * seconds;
        particle.velocity += settings.acceleration * seconds;
    }
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

} // namespace

void ParticleEmitter::Rewind(std::uint32_t seed) {
    m_Random.seed(seed);
    m_Random.discard(1); // The first number of a small seed is small too.
    m_Elapsed = 0;
}

bool ParticleEmitter::HasRunOut(const ParticleSettings& settings) const {
    // Says only that births are over; particles may still be alive.
    return !settings.loop && m_Elapsed >= settings.startDelay + PassLength(settings);
}

void ParticleEmitter::Advance(const ParticleSettings& settings, const Matrix4& toWorld, float seconds, bool emit) {
    // Written this way round so that NaN is turned away too.
    if (!(seconds > 0)) {
        return;
    }

    // Comes before the births, since Spawn already flies newborns to the end of the step. Removing
    // the dead first also makes room under maxParticles.
    for (Particle& particle : m_Particles) {
        Fly(particle, settings, seconds);
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const double from = m_Elapsed - settings.startDelay;
    m_Elapsed += seconds;
    if (emit) {
        EmitBetween(settings, toWorld, from, m_Elapsed - settings.startDelay);
    }
}

void ParticleEmitter::EmitBetween(const ParticleSettings& settings, const Matrix4& toWorld, double from, double to) {
    const double pass = PassLength(settings);
    const double longestLife = std::max(settings.lifetime.min, settings.lifetime.max);
    // Anything born longer ago than the longest life would be dead by now, so a huge step costs
    // little: at 100 seconds with lives up to 2, births start at 98.
    const double begin = std::max({from, 0.0, to - longestLife});
    const double end = settings.loop ? to : std::min(to, pass);
    const auto hasRoom = [&] { return std::ssize(m_Particles) < settings.maxParticles; };

    for (auto passIndex = static_cast<std::int64_t>(begin / pass); double(passIndex) * pass < end; ++passIndex) {
        for (const ParticleBurst& burst : settings.bursts) {
            const double birth = double(passIndex) * pass + burst.time;
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once, in the later one.
            if (burst.time >= pass || birth < begin || birth >= end) {
                continue;
            }
            for (int born = 0; born < burst.count && hasRoom(); ++born) {
                Spawn(settings, toWorld, static_cast<float>(to - birth));
            }
        }
    }

    if (settings.rate <= 0) {
        return;
    }
    // Births are numbered from the clock, so no remainder is carried over. With a rate of 10, the
    // span from 0.25 to 0.5 yields numbers 3, 4 and 5, born at 0.3, 0.4 and 0.5.
    for (double number = std::floor(begin * settings.rate) + 1; number <= end * settings.rate && hasRoom(); ++number) {
        Spawn(settings, toWorld, static_cast<float>(to - number / settings.rate));
    }
}

void ParticleEmitter::Spawn(const ParticleSettings& settings, const Matrix4& toWorld, float age) {
    Particle particle{.lifetime = Draw(settings.lifetime),
                      .size = Draw(settings.size),
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin)};
    PlaceOnShape(settings, particle);
    // PlaceOnShape leaves a direction of length 1 in the velocity, which the speed now scales.
    particle.velocity *= Draw(settings.speed);
    if (settings.worldSpace) {
        // Must precede Fly, so that the acceleration acts along world axes for such particles.
        particle.position = toWorld.TransformPoint(particle.position);
        particle.velocity = toWorld.TransformVector(particle.velocity);
    }

    Fly(particle, settings, age);
    if (particle.age < particle.lifetime) {
        m_Particles.push_back(particle);
    }
}

void ParticleEmitter::PlaceOnShape(const ParticleSettings& settings, Particle& particle) {
    constexpr float anyAngle = 180;
    switch (settings.shape) {
    case EmitterShape::Point:
        particle.velocity = DrawDirection(anyAngle);
        break;
    case EmitterShape::Sphere:
        particle.velocity = DrawDirection(anyAngle);
        // The cube root spreads particles evenly through the volume: half the radius holds an
        // eighth of it, and a draw of 0.125 gives 0.5.
        particle.position = particle.velocity * (settings.radius * std::cbrt(Draw({0, 1})));
        break;
    case EmitterShape::Cone:
        particle.velocity = DrawDirection(settings.coneAngle);
        particle.position = Quaternion::Euler(0, 0, Draw({0, 360})) * Vector3::Right();
        // The square root does the same for the area of a disc.
        particle.position *= settings.radius * std::sqrt(Draw({0, 1}));
        break;
    case EmitterShape::Circle:
        particle.velocity = Quaternion::Euler(0, Draw({0, 360}), 0) * Vector3::Forward();
        particle.position = particle.velocity * settings.radius;
        break;
    case EmitterShape::Box:
        particle.velocity = Vector3::Forward();
        for (int axis = 0; axis < 3; ++axis) {
            particle.position[axis] = settings.boxSize[axis] * Draw({-0.5f, 0.5f});
        }
        break;
    }
}

float ParticleEmitter::Draw(ParticleRange range) {
    return Math::Lerp(range.min, range.max,
                      static_cast<float>(m_Random()) / static_cast<float>(std::minstd_rand::max()));
}

Vector3 ParticleEmitter::DrawDirection(float maxAngle) {
    // An even draw of the forward part covers the cap of the sphere evenly, where an even draw of
    // the angle would crowd the middle. At 180 degrees it runs from -1 to 1, the whole sphere.
    const float forward = Draw({std::cos(maxAngle * Math::DEG_TO_RAD), 1});
    const float aside = std::sqrt(std::max(0.0f, 1 - forward * forward));
    const float turn = Draw({0, 2 * Math::PI});
    return {aside * std::cos(turn), aside * std::sin(turn), forward};
}

} // namespace Engine
