/*
 * Turns the living particles of the ParticleSystem beside it into one batch of quads. ForEachLook
 * works out each particle's place, size and colour in the world, and both the bounds and the
 * vertices are built from it, so they agree. SidesOf then picks the quad's directions from the
 * facing mode and the viewer's rotation. The vertices are rebuilt for every camera that is
 * submitted.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(ParticleRenderer) {
    VELK_FIELDS(facing, stretchTime);
}

namespace {

// Two triangles that share the diagonal from (1, 0) to (0, 1). The corners serve as texture
// coordinates too.
constexpr std::array<Vector2, 6> QUAD_CORNERS{{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}};

/// A particle as it looks in the world.
struct Look {
    Vector3 center;
    Vector3 velocity;
    float size;
    float rotation;
    Color color;
};

template <class Visit>
void ForEachLook(const ParticleSystem& system, Visit visit) {
    const ParticleSettings& settings = system.settings;
    // World-space particles were already transformed at birth, so doing it again would move them
    // twice.
    const Matrix4 toWorld = settings.worldSpace ? Matrix4::Identity() : system.GetTransform()->LocalToWorld();
    // Sizes follow the scale along the x axis alone, in world space as well.
    const float scale = system.GetTransform()->TransformVector(Vector3::Right()).Magnitude();
    for (const Particle& particle : system.Particles()) {
        // The emitter keeps only particles younger than their lifetime, so this stays below 1 and
        // never divides by zero.
        const float life = particle.age / particle.lifetime;
        const float growth = settings.sizeOverLife.IsEmpty() ? 1 : settings.sizeOverLife.Evaluate(life);
        visit(Look{toWorld.TransformPoint(particle.position), toWorld.TransformVector(particle.velocity),
                   particle.size * growth * scale, particle.rotation,
                   settings.color * settings.colorOverLife.Evaluate(life)});
    }
}

/// The quad's width and height as vectors.
std::pair<Vector3, Vector3> SidesOf(const Look& look, const ParticleRenderer& renderer, const Quaternion& viewer) {
    if (renderer.facing == ParticleFacing::Stretched) {
        const Vector3 across = Vector3::Cross(look.velocity, viewer * Vector3::Forward()).Normalized();
        // Zero when the particle stands still or moves along the line of sight. No side can be
        // found then, so it is drawn facing the viewer.
        if (across != Vector3::Zero()) {
            // Size 0.5, speed 10 and a stretchTime of 0.1 make a quad 1.5 long.
            return {across * look.size, look.velocity.Normalized() * look.size + look.velocity * renderer.stretchTime};
        }
    }

    constexpr float lookingDown = 90;
    const bool isFlat = renderer.facing == ParticleFacing::Flat;
    const Quaternion plane =
        isFlat ? renderer.GetTransform()->Rotation() * Quaternion::Euler(lookingDown, 0, 0) : viewer;
    // The particle's own turn is applied first, within the quad's plane, and the plane is oriented
    // afterwards.
    const Quaternion turned = plane * Quaternion::AngleAxis(look.rotation, Vector3::Forward());
    return {turned * Vector3(look.size, 0, 0), turned * Vector3(0, look.size, 0)};
}

} // namespace

Bounds ParticleRenderer::WorldBounds() const {
    Bounds bounds(GetTransform()->Position(), Vector3::Zero());
    if (const auto system = GetComponent<ParticleSystem>()) {
        ForEachLook(*system, [&](const Look& look) {
            const float stretch = facing == ParticleFacing::Stretched ? look.velocity.Magnitude() * stretchTime : 0;
            // The square root of 2 gives the quad's diagonal, which leaves room for any rotation;
            // abs allows for negative sizes.
            bounds.Encapsulate(Bounds(look.center, Vector3::One() * (std::abs(look.size) * std::sqrt(2.0f) + stretch)));
        });
    }
    return bounds;
}

Batch ParticleRenderer::BuildBatch(const Quaternion& viewer) {
    if (!SharedMaterial()) {
        SetSharedMaterial(Material::Create("Particle"));
        SharedMaterial()->EnableKeyword("SOFT_DISC");
    }

    m_Vertices.clear();
    if (const auto system = GetComponent<ParticleSystem>()) {
        ForEachLook(*system, [&](const Look& look) {
            const auto [width, height] = SidesOf(look, *this, viewer);
            for (const Vector2& corner : QUAD_CORNERS) {
                // Subtracting a half centres the quad, as corners run from 0 to 1.
                const Vector3 position = look.center + width * (corner.x - 0.5f) + height * (corner.y - 0.5f);
                m_Vertices.push_back({.position = position, .color = Color32(look.color), .uv = corner});
            }
        });
    }
    return {.vertices = m_Vertices, .material = SharedMaterial().Get(), .properties = BlockFor(0)};
}

void ParticleRenderer::Submit(const Camera& camera, DrawList& list) {
    const Batch batch = BuildBatch(camera.GetTransform()->Rotation());
    if (!batch.vertices.empty()) {
        // Ordered by the transform's position, so the particles of a system are sorted as one and
        // not among themselves.
        list.Add(batch, OrderAt(GetTransform()->Position()));
    }
}

} // namespace Engine
