#pragma once

#include "engine/scene/Asset.h"
#include "presentation/curves/BezierCurve.h"

namespace Velk {

/// A chain of cubic segments: open with 3k + 1 points, closed with 3k.
class BezierPath : public Asset {
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<Vector3> points) : m_ControlPoints(std::move(points)) {}

    const std::vector<Vector3>& ControlPoints() const { return m_ControlPoints; }
    int PointsCount() const { return static_cast<int>(m_ControlPoints.size()); }
    bool IsClosed() const { return PointsCount() % 3 == 0; }
    int NumSegments() const { return PointsCount() / 3; }
    int LoopIndex(int index) const { return (index + PointsCount()) % PointsCount(); }

    /// The index is clamped. A path without a segment is first reset, as `closed` says.
    BezierCurve3D GetSegmentCurve(int index, bool closed);
    std::array<Vector3, 4> GetPointsInSegment(int index, bool closed);
    /// Four for each segment.
    std::vector<Vector3> GetControlPoints() const;
    /// To a default arch, or a loop of two.
    void ResetControlPoints(bool closed);

private:
    VELK_REFLECT(BezierPath);

    std::vector<Vector3> m_ControlPoints;
};

} // namespace Velk
