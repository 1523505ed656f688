#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

#include <vector>

namespace Engine {

/// Each particle draws its own value between the two.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    /// Seconds into each pass of the system.
    float time = 0;
    int count = 0;
};

/// Where particles are born and which way they fly.
/// - Point: at the origin, in any direction.
/// - Sphere: within `radius`, outwards.
/// - Cone: on a disc of `radius`, along +z and up to `coneAngle` away from it.
/// - Circle: on a ring of `radius` about the y axis, outwards.
/// - Box: within `boxSize`, along +z.
VELK_ENUM(EmitterShape, Point = 0, Sphere = 1, Cone = 2, Circle = 3, Box = 4);

struct ParticleSettings {
    /// The seconds of one pass of emission.
    float duration = 1;
    bool loop = false;
    float startDelay = 0;
    int maxParticles = 1000;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    float coneAngle = 25;
    Vector3 boxSize = Vector3::One();

    ParticleRange lifetime{1, 1};
    ParticleRange speed{1, 1};
    ParticleRange size{1, 1};
    /// Degrees, and degrees a second.
    ParticleRange rotation;
    ParticleRange spin;
    Color color = Color::White();

    /// Particles stay where they were born instead of moving with the system.
    bool worldSpace = false;
    /// In the space that the particles are in.
    Vector3 acceleration;
    /// The speed falls by a factor of e in 1 / `drag` seconds.
    float drag = 0;
    /// Factors over a particle's life, from 0 to 1. Empty ones change nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;
};

} // namespace Engine
