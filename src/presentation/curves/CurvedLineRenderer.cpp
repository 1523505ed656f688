/*
 * Rebuilds the line's vertices from the nodes' current positions in one chosen step of the frame.
 * All three step hooks call the same method, which returns unless its step is the configured one.
 */
#include "presentation/curves/CurvedLineRenderer.h"

namespace Velk {

VELK_REGISTER(CurvedLineRenderer) {
    VELK_FIELDS(m_LineRenderer, m_NodeList, m_VertexCount, m_UpdateType);
}

void CurvedLineRenderer::WhenCreated() {
    if (!m_LineRenderer)
        m_LineRenderer = GetComponent<LineRenderer>();
}

void CurvedLineRenderer::UpdateRenderers(UpdateType step) {
    if (step != m_UpdateType || !m_LineRenderer)
        return;
    // Missing nodes are dropped, which lowers the order of the curve. With none left, the line is
    // emptied.
    m_NodePositions.clear();
    for (const Handle<Transform>& node : m_NodeList) {
        if (node)
            m_NodePositions.push_back(node->Position());
    }
    m_LineRenderer->positions.clear();
    // The sum's rounding decides whether the end gets a vertex: it does with 12 steps, and not with 10.
    const float stride = m_VertexCount > 0 ? 1 / static_cast<float>(m_VertexCount) : Math::INFINITE;
    for (float t = 0; t <= 1 && !m_NodePositions.empty(); t += stride)
        m_LineRenderer->positions.push_back(CalculateBezierPoint(t));
}

Vector3 CurvedLineRenderer::CalculateBezierPoint(float t) {
    if (m_NodePositions.size() < 2)
        return Vector3::Zero();
    m_Scratch = m_NodePositions;
    // Repeated blending of neighbours, in place: 0, 4, 4 at `t` 0.5 becomes 2, 4 and then 3. Going
    // upwards, `index + 1` still holds the previous round's value.
    for (std::size_t count = m_Scratch.size() - 1; count > 0; --count) {
        for (std::size_t index = 0; index < count; ++index)
            m_Scratch[index] = Vector3::Lerp(m_Scratch[index], m_Scratch[index + 1], t);
    }
    return m_Scratch.front();
}

} // namespace Velk
