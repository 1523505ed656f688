/*
 * Stores the chain as a flat list and leaves the cutting into segments to
 * `BezierCurve3D::SegmentOf`.
 */
#include "presentation/curves/BezierPath.h"

namespace Velk {

VELK_REGISTER(BezierPath) {
    VELK_FIELDS(m_ControlPoints);
}

// The reset comes first because `SegmentOf` throws on a chain without a segment. Asking for a
// curve can therefore change the path; `closed` is ignored once it has a segment.
BezierCurve3D BezierPath::GetSegmentCurve(int index, bool closed) {
    if (NumSegments() == 0)
        ResetControlPoints(closed);
    return BezierCurve3D::SegmentOf(m_ControlPoints, index);
}

std::array<Vector3, 4> BezierPath::GetPointsInSegment(int index, bool closed) {
    const BezierCurve3D curve = GetSegmentCurve(index, closed);
    return {curve.P1, curve.P2, curve.P3, curve.P4};
}

// Joints appear twice: 7 points in two segments give 8. An empty path gives an empty list and is
// not reset.
std::vector<Vector3> BezierPath::GetControlPoints() const {
    std::vector<Vector3> points;
    for (int index = 0; index < NumSegments(); ++index) {
        const BezierCurve3D curve = BezierCurve3D::SegmentOf(m_ControlPoints, index);
        points.insert(points.end(), {curve.P1, curve.P2, curve.P3, curve.P4});
    }
    return points;
}

void BezierPath::ResetControlPoints(bool closed) {
    m_ControlPoints = {{0, 0, 0}, {0, 0, 3}, {12, 0, 3}, {12, 0, 0}};
    // Six points make two segments, the second ending at the first point. The handles on either
    // side of each joint are opposite, so the loop has no corners.
    if (closed)
        m_ControlPoints.insert(m_ControlPoints.end(), {{12, 0, -3}, {0, 0, -3}});
}

} // namespace Velk
