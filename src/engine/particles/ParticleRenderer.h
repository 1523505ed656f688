#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem;

/// How a particle's quad is turned: to the camera; to the camera and drawn out along its velocity; or lying in the
/// plane across the y axis.
VELK_ENUM(ParticleFacing, Camera = 0, Stretched = 1, Flat = 2);

/// Draws the particles of the system beside it as one batch of quads. Without a material it draws soft discs.
class ParticleRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

    /// The particles in world space, for a viewer turned like this. Valid until the next call.
    Batch BuildBatch(const Quaternion& viewer);

    ParticleFacing facing = ParticleFacing::Camera;
    /// A stretched particle is longer by what it flies in this many seconds.
    float stretchTime = 0.1f;

private:
    std::vector<BatchVertex> m_Vertices;
};

} // namespace Engine
