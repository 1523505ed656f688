/*
 * Turns a sprite into one batch of two triangles in local space. The same local rectangle gives
 * both the vertices and the world bounds, so the two agree.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(SpriteRenderer) {
    VELK_FIELDS(sprite, color);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite)
        return {};
    const Vector2 size = sprite->rect.Size() / sprite->pixelsPerUnit;
    // A sprite of 200 by 100 pixels at 100 pixels per unit with pivot (0.5, 0.5) starts at (-1,
    // -0.5) and measures (2, 1).
    return {-Vector2::Scale(size, sprite->pivot), size};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds(Vector3(rect.Center()), Vector3(rect.Size())).Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Submit(const Camera&, DrawList& list) {
    if (!sprite)
        return;
    // Two triangles that share the diagonal from (0, 1) to (1, 0), as fractions of the rectangle.
    constexpr std::array<Vector2, 6> CORNERS{{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}};
    const Rect rect = LocalRect();
    const Rect uv = sprite->UvRect();
    std::ranges::transform(CORNERS, m_Vertices.begin(), [&](Vector2 corner) {
        return BatchVertex{Vector3(rect.NormalizedToPoint(corner)), Color32(color), uv.NormalizedToPoint(corner)};
    });
    list.Add(Batch{.vertices = m_Vertices,
                   .transform = GetTransform()->LocalToWorld(),
                   .material = SharedMaterial().Get(),
                   .texture = sprite->texture.Get(),
                   .properties = BlockFor(0)},
             OrderAt(GetTransform()->Position()));
}

} // namespace Engine
