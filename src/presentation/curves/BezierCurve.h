#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

/// A curve of any order.
struct BezierCurve {
    static float Factorial(int value);
    static float Binomial(int n, int k);
    static float Bernstein(int n, int i, float t);

    /// The origin when there are no control points.
    Vector3 Evaluate(float t) const;
    void ChangeEndPoint(const Vector3& point);
    /// Becomes a spiral about the target, which starts to the main camera's left of it.
    void ComputeTwister(const Vector3& start, const Vector3& target, int turns, float width, float height);

    std::vector<Vector3> ControlPoints;
};

/// One cubic segment from P1 to P4.
struct BezierCurve3D {
    static Vector3 Evaluate(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, float t);
    /// Of a chain in which each segment has a start and two handles, and ends at the next point, round the chain.
    /// The index is clamped. Throws for fewer than three points.
    static BezierCurve3D SegmentOf(std::span<const Vector3> chain, int index);

    Vector3 Evaluate(float t) const { return Evaluate(P1, P2, P3, P4, t); }
    Vector3 Derivative(float t) const;
    /// The parameter about `length` further on, reached in `split` straight steps. It may exceed 1.
    float ApproximateMovedT(float t, float length, int split = 1) const;
    void Invert() { *this = {P4, P3, P2, P1}; }

    Vector3 P1;
    Vector3 P2;
    Vector3 P3;
    Vector3 P4;
};

namespace LineUtility {

/// The point of the segment that is nearest to `position`; `t` gets how far along it lies.
Vector3 NearestPointFromPosition(const Vector3& from, const Vector3& to, const Vector3& position, float& t);

} // namespace LineUtility

} // namespace Velk
