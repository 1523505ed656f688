/*
 * Shapes image meshes and keeps an object last among its siblings. The gradation replaces a
 * finished quad with three coloured bands. The independent image builds its quad from its own
 * offset and size, and its setters mark the vertices dirty so that the quad is built again. The
 * last class listens on its parent for changes among the children.
 */
#include "app/widgets/imageeffects/ImageShapes.h"

#include "app/utility/hierarchy/ComponentUtility.h"
#include "app/widgets/labels/GlyphMesh.h"
#include "engine/render/Sprite.h"

namespace Velk {

VELK_REGISTER(SimpleImageVerticalGradation) {
    VELK_FIELDS(m_StartPos, m_EndPos, m_StartColor, m_EndColor);
}
VELK_REGISTER(TransformIndependentImage) {
    VELK_FIELDS(m_LocalAnchoredPosition, m_LocalSizeDelta, m_ZeroPosition);
}
VELK_REGISTER(TransformForceBottom) {}

void SimpleImageVerticalGradation::ModifyMesh(UIMesh& mesh) {
    if (mesh.VertexCount() != Glyph::CORNER_COUNT)
        return;
    // Copied by value, because Clear below drops the vertices these come from.
    const UIVertex topRight = mesh.Vertices()[1];
    const UIVertex bottomLeft = mesh.Vertices()[3];
    // Takes x and y as fractions from the bottom left corner and blends the texture coordinates by
    // the same fractions.
    const auto add = [&](float x, float y, const Color& color) {
        const Vector3 size = topRight.position - bottomLeft.position;
        mesh.AddVertex({.position = {bottomLeft.position.x + size.x * x, bottomLeft.position.y + size.y * y, 0},
                        .color = Color32(color),
                        .uv0 = bottomLeft.uv0 + (topRight.uv0 - bottomLeft.uv0) * Vector2(x, y)});
    };
    mesh.Clear();
    add(0, 0, m_StartColor);
    add(1, 0, m_StartColor);
    add(1, m_StartPos, m_StartColor);
    add(0, m_StartPos, m_StartColor);
    add(0, m_EndPos, m_EndColor);
    add(1, m_EndPos, m_EndColor);
    add(1, 1, m_EndColor);
    add(0, 1, m_EndColor);
    // The indexes follow the order of the add calls: 0 to 3 form the lower band, 2 to 5 the blend,
    // 4 to 7 the upper band.
    constexpr int TRIANGLES[][3] = {{0, 3, 1}, {1, 3, 2}, {3, 4, 2}, {2, 4, 5}, {4, 7, 5}, {5, 7, 6}};
    for (const auto& [a, b, c] : TRIANGLES)
        mesh.AddTriangle(a, b, c);
}

Vector2 TransformIndependentImage::ZeroAnchorPosition(ZeroPositionType zero) {
    if (!IsDefined(zero))
        return {};
    // The values run row by row from the top left: RightMiddle is 5, so column 2 and row 1, which
    // gives (1, 0).
    const int column = ToNumber(zero) % 3;
    const int row = ToNumber(zero) / 3;
    return {static_cast<float>(column - 1), static_cast<float>(1 - row)};
}

void TransformIndependentImage::SetLocalAnchoredPosition(Vector2 position) {
    m_LocalAnchoredPosition = position;
    SetVerticesDirty();
}

void TransformIndependentImage::SetLocalSizeDelta(Vector2 size) {
    m_LocalSizeDelta = size;
    SetVerticesDirty();
}

void TransformIndependentImage::SetZeroPosition(ZeroPositionType zero) {
    m_ZeroPosition = zero;
    SetVerticesDirty();
}

void TransformIndependentImage::PopulateMesh(UIMesh& mesh) {
    // For LeftTop in a 200 by 100 rectangle the origin is (-100, 50). Position (10, -10) and size
    // (20, 20) then put the quad's lower left corner at (-100, 30).
    const Vector2 origin = ZeroAnchorPosition(m_ZeroPosition) * GetRectTransform()->Size() / 2;
    const Vector2 corner = origin + m_LocalAnchoredPosition - m_LocalSizeDelta / 2;
    mesh.AddQuad({corner.x, corner.y, m_LocalSizeDelta.x, m_LocalSizeDelta.y}, Color32(GetColor()),
                 GetSprite() ? GetSprite()->UvRect() : Rect());
}

void TransformForceBottom::WhenCreated() {
    if (const Handle<Transform> parent = GetTransform()->Parent()) {
        // The notice comes from the parent's object, so the component that sends it is added there
        // if missing.
        const auto notifier = parent->GetSceneObject()->GetOrAddComponent<NotifyOnTransformChildrenChanged>();
        notifier->OnChildrenChanged.Add(this, &TransformForceBottom::MoveToBottom);
    }
}

void TransformForceBottom::MoveToBottom() {
    // Moving notifies again, and two of these under one parent would take turns for ever.
    if (std::exchange(m_IsMoving, true))
        return;
    GetTransform()->SetAsLastSibling();
    m_IsMoving = false;
}

} // namespace Velk
