/*
 * The particle renderer's batch is turned into this graphic's mesh, in local space and tinted by
 * the graphic's colour. After a frame step the mesh is marked for rebuilding while there is
 * something to show or to clear away. Enabling and disabling this component switches the renderer
 * the opposite way, so that the particles are not drawn twice.
 */
#include "engine/ui/graphics/ParticleGraphic.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(ParticleGraphic) {}

Ptr<Texture> ParticleGraphic::MainTexture() const {
    const auto renderer = GetComponent<ParticleRenderer>();
    const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (material && material->MainTexture())
        return material->MainTexture();
    // The renderer's own default is a soft disc, which the canvas's shader draws from a picture of one.
    if (!material || material->IsKeywordEnabled("SOFT_DISC"))
        return Texture::SoftDisc();
    // Reached by a material that has neither a texture nor the soft disc keyword.
    return Graphic::MainTexture();
}

void ParticleGraphic::PopulateMesh(UIMesh& mesh) {
    const auto renderer = GetComponent<ParticleRenderer>();
    if (!renderer) {
        return;
    }
    const Transform& transform = *GetTransform();
    for (const BatchVertex& vertex : renderer->BuildBatch(transform.Rotation()).vertices) {
        // Batch positions are in world space. They are brought into the object's space and
        // flattened, as the canvas draws a plane.
        mesh.AddVertex({.position = Vector3(transform.InverseTransformPoint(vertex.position).XY()),
                        .color = Color32(vertex.color.ToColor() * GetColor()),
                        .uv0 = vertex.uv});
    }
    // The batch has no indices: each three vertices in a row are one triangle. A count that is not
    // a multiple of three would make AddTriangle throw.
    for (int first = 0; first < mesh.VertexCount(); first += 3) {
        mesh.AddTriangle(first, first + 1, first + 2);
    }
}

void ParticleGraphic::AfterFrameStep() {
    const auto system = GetComponent<ParticleSystem>();
    // Vertices left in the mesh keep the rebuilds coming after the system stops, until one finds
    // no particles and leaves the mesh empty.
    if (GetMesh().VertexCount() > 0 || (system && (system->IsPlaying() || system->IsPaused()))) {
        SetVerticesDirty();
    }
}

void ParticleGraphic::WhenEnabled() {
    Graphic::WhenEnabled();
    SetRendererEnabled(false);
}

void ParticleGraphic::WhenDisabled() {
    Graphic::WhenDisabled();
    SetRendererEnabled(true);
}

void ParticleGraphic::SetRendererEnabled(bool enabled) const {
    if (const auto renderer = GetComponent<ParticleRenderer>()) {
        renderer->SetEnabled(enabled);
    }
}

} // namespace Engine
