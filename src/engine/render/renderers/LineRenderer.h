#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a ribbon through points, turned to face the camera. The texture's u runs along it. It needs no material.
class LineRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

    std::vector<Vector3> positions;
    /// Otherwise the positions are in the transform's space.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

private:
    Vector3 WorldPoint(std::size_t index) const;

    std::vector<BatchVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace Engine
