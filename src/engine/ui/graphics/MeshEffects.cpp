/*
 * Setters and field writes ask the graphic on the same object to rebuild, and the rebuild then
 * hands its mesh to ModifyMesh. There the mesh is set aside, emptied and refilled with one tinted
 * copy for each direction, followed by the original. Outline differs from Shadow only in its list
 * of directions, which decides both the copies and the room reserved.
 */
#include "engine/ui/graphics/MeshEffects.h"

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

VELK_REGISTER(Shadow) {
    VELK_FIELDS(m_EffectColor, m_EffectDistance, m_UseGraphicAlpha);
}

VELK_REGISTER(Outline) {}

Handle<Graphic> MeshEffect::GetGraphic() const {
    return GetSceneObject() ? GetComponent<Graphic>() : nullptr;
}

void MeshEffect::FieldsWritten() {
    UIComponent::FieldsWritten();
    RebuildGraphic();
}

void MeshEffect::RebuildGraphic() {
    if (const Handle<Graphic> graphic = GetGraphic()) {
        graphic->SetModifiersDirty();
    }
}

void Shadow::SetEffectColor(const Color& color) {
    if (Change(m_EffectColor, color)) {
        RebuildGraphic();
    }
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (Change(m_EffectDistance, distance)) {
        RebuildGraphic();
    }
}

namespace {

constexpr std::array SHADOW_DIRECTIONS{Vector2(1, 1)};
constexpr std::array OUTLINE_DIRECTIONS{Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)};

/// The graphic's own mesh while the copies are made. One copy serves every shadow of a thread and keeps the room of the
/// largest mesh, so that a rebuild allocates nothing.
UIMesh& OriginalMesh() {
    thread_local UIMesh original;
    return original;
}

} // namespace

std::span<const Vector2> Shadow::Directions() const {
    return SHADOW_DIRECTIONS;
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    AddCopiesBehind(mesh, Directions());
}

// The set-aside mesh needs room only for what comes in, while the result counts the copies as
// well. Ten quads become 20 under a shadow and 50 under an outline. Effects on one object
// multiply: one quad under a shadow and then an outline ends as ten.
int Shadow::ReserveFor(int quads) {
    OriginalMesh().Reserve(quads);
    return quads * static_cast<int>(Directions().size() + 1);
}

void Shadow::AddCopiesBehind(UIMesh& mesh, std::span<const Vector2> directions) {
    UIMesh& original = OriginalMesh();
    // Must come before the clear, since every copy is made from this one. Assigning to the kept
    // mesh reuses its room.
    original = mesh;
    mesh.Clear();
    for (const Vector2 direction : directions) {
        mesh.Append(original);
        // Only the vertices just appended are moved and tinted; the earlier copies stay as they
        // are.
        for (UIVertex& vertex : mesh.Vertices().last(original.Vertices().size())) {
            // With an effect alpha of 0.5, a vertex at half alpha gives a copy at about 0.25.
            const float alpha = m_UseGraphicAlpha ? vertex.color.ToColor().a : 1;
            vertex.position += Vector3(m_EffectDistance * direction);
            vertex.color = Color32(m_EffectColor.WithAlpha(m_EffectColor.a * alpha));
        }
    }
    // Last in the index order, so the original is drawn over its copies.
    mesh.Append(original);
}

std::span<const Vector2> Outline::Directions() const {
    return OUTLINE_DIRECTIONS;
}

} // namespace Engine
