/*
 * Rebuilds a ribbon's vertices at each `Submit`, as the ribbon turns to face the camera given.
 * Every point adds a pair of vertices, one to each side, and two triangles join neighbouring
 * pairs. Both the bounds and the ribbon take their points from `WorldPoint`, so that they agree on
 * the space.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(LineRenderer) {
    VELK_FIELDS(positions, useWorldSpace, startWidth, endWidth, startColor, endColor);
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : GetTransform()->TransformPoint(positions[index]);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds(positions.empty() ? GetTransform()->Position() : WorldPoint(0), {});
    for (std::size_t i = 1; i < positions.size(); ++i)
        bounds.Encapsulate(WorldPoint(i));
    bounds.Expand(std::max(startWidth, endWidth));
    return bounds;
}

void LineRenderer::Submit(const Camera& camera, DrawList& list) {
    // This also keeps `last` above zero for the division below.
    if (positions.size() < 2)
        return;
    m_Vertices.clear();
    m_Indices.clear();
    const Transform& eye = *camera.GetTransform();
    const std::size_t last = positions.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        const Vector3 point = WorldPoint(i);
        // Runs from the point before to the one after; at either end, the point itself stands in
        // for the missing neighbour.
        const Vector3 tangent = WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0);
        const Vector3 sight = camera.orthographic ? eye.Forward() : point - eye.Position();
        const Vector3 side =
            Vector3::Cross(sight, tangent).Normalized() * (Math::Lerp(startWidth, endWidth, along) / 2);
        const Color32 color(Color::Lerp(startColor, endColor, along));
        const auto first = static_cast<std::uint32_t>(m_Vertices.size());
        m_Vertices.push_back({point - side, color, {along, 0}});
        m_Vertices.push_back({point + side, color, {along, 1}});
        // With `first` at 4 the triangles are 4, 5, 7 and 7, 6, 4. Vertices 6 and 7 come with the
        // next point, so the last point adds none.
        if (i < last)
            m_Indices.insert(m_Indices.end(), {first, first + 1, first + 3, first + 3, first + 2, first});
    }
    list.Add(Batch{.vertices = m_Vertices,
                   .indices = m_Indices,
                   .material = SharedMaterial().Get(),
                   .properties = BlockFor(0)},
             OrderAt(WorldPoint(last / 2)));
}

} // namespace Engine
