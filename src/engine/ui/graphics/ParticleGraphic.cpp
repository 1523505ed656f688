#include "engine/ui/graphics/ParticleGraphic.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(ParticleGraphic) {}

Ptr<Texture> ParticleGraphic::MainTexture() const {
    const auto renderer = GetComponent<ParticleRenderer>();
    const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->MainTexture() ? material->MainTexture() : Graphic::MainTexture();
}

void ParticleGraphic::PopulateMesh(UIMesh& mesh) {
    const auto renderer = GetComponent<ParticleRenderer>();
    if (!renderer) {
        return;
    }
    const Transform& transform = *GetTransform();
    for (const BatchVertex& vertex : renderer->BuildBatch(transform.Rotation()).vertices) {
        mesh.AddVertex({.position = Vector3(transform.InverseTransformPoint(vertex.position).XY()),
                        .color = Color32(vertex.color.ToColor() * GetColor()),
                        .uv0 = vertex.uv});
    }
    for (int first = 0; first < mesh.VertexCount(); first += 3) {
        mesh.AddTriangle(first, first + 1, first + 2);
    }
}

void ParticleGraphic::AfterFrameStep() {
    const auto system = GetComponent<ParticleSystem>();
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
