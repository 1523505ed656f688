#pragma once

#include "engine/math/Matrix4.h"
#include "engine/particles/ParticleSettings.h"

#include <random>
#include <span>

namespace Engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
};

/// The simulation of one particle system. It has random numbers of its own, so effects never disturb the game's.
class ParticleEmitter {
public:
    /// Goes back to the start of the first pass. Living particles stay.
    void Rewind(std::uint32_t seed);
    void Clear() { m_Particles.clear(); }
    /// Ages the particles and runs the clock, giving birth on the way only if `emit` is set.
    void Advance(const ParticleSettings& settings, const Matrix4& toWorld, float seconds, bool emit);

    /// Since the last rewind, the start delay included.
    double Elapsed() const { return m_Elapsed; }
    bool HasRunOut(const ParticleSettings& settings) const;
    std::span<const Particle> Particles() const { return m_Particles; }

private:
    void EmitBetween(const ParticleSettings& settings, const Matrix4& toWorld, double from, double to);
    void Spawn(const ParticleSettings& settings, const Matrix4& toWorld, float age);
    void PlaceOnShape(const ParticleSettings& settings, Particle& particle);
    float Draw(ParticleRange range);
    Vector3 DrawDirection(float maxAngle);

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    double m_Elapsed = 0;
};

} // namespace Engine
