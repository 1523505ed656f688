/*
 * Changes generated UI meshes just before they are shown: one effect shortens a sliced image along
 * one axis, another colours text vertices. The setters store a value and request a rebuild, which
 * leads back to ModifyMesh, where the vertices are edited in place.
 */
#include "framework/uiextension/ImageEffects.h"

namespace Nivora::UIExtension {

VELK_REGISTER(SlicedImageFillBase) {
    VELK_FIELDS(fillAmount, innerOnly);
    VELK_METHODS(SetFillAmount);
}

VELK_REGISTER(SlicedImageFillHorizon) {}

VELK_REGISTER(SlicedImageFillVertical) {}

void SlicedImageFillBase::SetFillAmount(float amount) {
    fillAmount = Math::Clamp(amount, MinThresholdFillAmount, MaxThresholdFillAmount);
    RebuildGraphic();
}

void SlicedImageFillBase::ModifyMesh(UIMesh& mesh) {
    const Handle<Image> image = GetComponent<Image>();
    // An image without a border keeps its full mesh whatever the fill. The vertex test also
    // protects FillNormal, whose minmax needs at least one vertex.
    if (!image || !image->GetSprite() || !image->GetSprite()->HasBorder() || mesh.VertexCount() == 0) {
        return;
    }
    innerOnly ? FillInner(mesh.Vertices(), *image) : FillNormal(mesh.Vertices(), *image);
}

void SlicedImageFillBase::FillNormal(std::span<UIVertex> vertices, const Image& image) const {
    constexpr float FAR_END = 0.9f; // of the sprite
    const Rect rect = GetRectTransform()->GetRect();
    const float filled = rect.Size()[m_Axis] * fillAmount;
    const float empty = rect.Size()[m_Axis] - filled;
    const float nearCap = image.NativeBorder()[m_Axis];
    // The border lists the two near sides first, so the opposite side lies two places further on.
    const float farCap = image.NativeBorder()[m_Axis + 2];
    // Yields copies of the two vertices, so the uv range stays fixed while the loop rewrites the
    // originals.
    const auto [first, last] =
        std::ranges::minmax(vertices, {}, [&](const UIVertex& vertex) { return vertex.uv0[m_Axis]; });
    const float uvStart = first.uv0[m_Axis];
    const float uvLength = last.uv0[m_Axis] - uvStart;

    for (UIVertex& vertex : vertices) {
        vertex.position[m_Axis] = std::min(vertex.position[m_Axis], rect.Min()[m_Axis] + filled);
        float& uv = vertex.uv0[m_Axis];
        // The edge cuts through the near cap: with 10 filled of a cap of 20, uv distances are
        // halved, so the cap is cropped, not squashed.
        if (filled < nearCap && uv > uvStart) {
            uv = uvStart + filled / nearCap * (uv - uvStart);
        } else if (empty < farCap && uv >= uvStart + FAR_END * uvLength) {
            // The edge cuts through the far cap: 5 empty units of a 100 unit sprite move the end
            // to 95% of the uv range.
            uv = uvStart + uvLength * (1 - empty / image.NativeSize()[m_Axis]);
        }
    }
}

void SlicedImageFillBase::FillInner(std::span<UIVertex> vertices, const Image& image) const {
    constexpr float TOLERANCE = 0.001f;
    const Rect rect = GetRectTransform()->GetRect();
    const float farCap = image.NativeBorder()[m_Axis + 2];
    const float middleStart = rect.Min()[m_Axis] + image.NativeBorder()[m_Axis];
    const float middleEnd = rect.Max()[m_Axis] - farCap;
    const float edge = Math::Lerp(middleStart, middleEnd, fillAmount);
    for (UIVertex& vertex : vertices) {
        float& position = vertex.position[m_Axis];
        if (position > middleStart) {
            // With a rect of 0 to 100, caps of 10 and a fill of 0.5, the edge is 50: a vertex at
            // 90 moves to 50 and one at 100 to 60, so the far cap keeps its width.
            position = std::min(position, edge) + (position > middleEnd + TOLERANCE ? farCap : 0);
        }
    }
}

VELK_REGISTER(TextGradient) {
    VELK_FIELDS(cachedText, offset, topColor, bottomColor);
}

void TextGradient::SetOffset(float value) {
    offset = value;
    Refresh();
}

void TextGradient::SetTopColor(const Color& color) {
    topColor = color;
    Refresh();
}

void TextGradient::SetBottomColor(const Color& color) {
    bottomColor = color;
    Refresh();
}

void TextGradient::Refresh() {
    cachedText ? cachedText->SetVerticesDirty() : RebuildGraphic();
}

void TextGradient::ModifyMesh(UIMesh& mesh) {
    for (int index = 0; UIVertex & vertex : mesh.Vertices()) {
        // Relies on four vertices per glyph, with the upper two first.
        const bool isTop = index++ % 4 < 2;
        vertex.color = Color32(Color::Lerp(bottomColor, topColor, (isTop ? 1.0f : 0.0f) + offset));
    }
}

VELK_REGISTER(HideImage) {}

} // namespace Nivora::UIExtension
