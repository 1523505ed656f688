#pragma once

#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Transform.h"

namespace Velk {

/// Keeps a line on the Bezier curve whose control points are some nodes of the scene.
class CurvedLineRenderer : public Component {
public:
    /// The step in which it follows the nodes: the update, after the frame, or the fixed step.
    VELK_MEMBER_ENUM(UpdateType, Normal = 0, Late = 1, Fixed = 2);

    void SetUpdateType(UpdateType type) { m_UpdateType = type; }
    void SetNodeList(std::vector<Handle<Transform>> nodes) { m_NodeList = std::move(nodes); }
    void SetLineRenderer(Handle<LineRenderer> line) { m_LineRenderer = std::move(line); }

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(CurvedLineRenderer);

    void UpdateStep() override { UpdateRenderers(UpdateType::Normal); }
    void AfterFrameStep() override { UpdateRenderers(UpdateType::Late); }
    void FixedStep() override { UpdateRenderers(UpdateType::Fixed); }
    void UpdateRenderers(UpdateType step);
    Vector3 CalculateBezierPoint(float t);

    Handle<LineRenderer> m_LineRenderer;
    std::vector<Handle<Transform>> m_NodeList;
    int m_VertexCount = 12;
    UpdateType m_UpdateType = UpdateType::Normal;
    std::vector<Vector3> m_NodePositions;
    std::vector<Vector3> m_Scratch;
};

} // namespace Velk
