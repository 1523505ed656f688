/*
 * Curve mathematics in two forms: a curve of any order, summed from Bernstein weights, and a cubic
 * segment with its polynomial written out. Cubic segments are cut from a flat chain of points and
 * can be walked by distance through their derivative. The twister builder only fills the control
 * points, which the general evaluation then reads.
 */
#include "presentation/curves/BezierCurve.h"

#include "engine/scene/Transform.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

Vector3 LevelDirection(const Vector3& direction) {
    return Vector3(direction.x, 0, direction.z).Normalized();
}

} // namespace

// Values below 2 give 1. A float holds factorials up to 34!, so curves can have at most 35 control
// points.
float BezierCurve::Factorial(int value) {
    float product = 1;
    for (int factor = 2; factor <= value; ++factor)
        product *= static_cast<float>(factor);
    return product;
}

float BezierCurve::Binomial(int n, int k) {
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

// The weight of point `i` at `t`: for n = 3, i = 1, t = 0.5 it is 3 * 0.5 * 0.25 = 0.375. At `t` 0
// the first weight is 1, because pow(0, 0) is 1.
float BezierCurve::Bernstein(int n, int i, float t) {
    return Binomial(n, i) * std::pow(t, static_cast<float>(i)) * std::pow(1 - t, static_cast<float>(n - i));
}

Vector3 BezierCurve::Evaluate(float t) const {
    const int order = static_cast<int>(ControlPoints.size()) - 1;
    Vector3 point;
    for (int i = 0; i <= order; ++i)
        point += ControlPoints[i] * Bernstein(order, i, t);
    return point;
}

void BezierCurve::ChangeEndPoint(const Vector3& point) {
    if (!ControlPoints.empty())
        ControlPoints.back() = point;
}

void BezierCurve::ComputeTwister(const Vector3& start, const Vector3& target, int turns, float width, float height) {
    constexpr int POINTS_PER_TURN = 4;
    constexpr float OVERSHOOT = 1.5f;
    const Transform& camera = *FindMainCamera()->GetTransform();
    const Vector3 right = LevelDirection(camera.Right());
    const Vector3 forward = LevelDirection(camera.Forward());
    const Vector3 rise = Vector3::Up() * height;

    std::vector<Vector3>& points = ControlPoints;
    points = {start, target - right * width + rise, target - forward * width + rise * 2};
    // Two turns fill the list to 9 points. Each new one lies level with the last, since both
    // directions are flattened, at 1.5 widths from it.
    while (std::ssize(points) <= POINTS_PER_TURN * turns) {
        const Vector3 last = points.back();
        const Vector3 heading = LevelDirection(last - points[points.size() - 2]);
        points.push_back(last + Vector3::Reflect(heading, LevelDirection(target - last)) * (OVERSHOOT * width));
    }
    // These two seeded the headings of the loop, so they may be replaced only after it.
    points[1] = target + right + rise;
    points[2] = target - forward + rise * 2;
    points.push_back(target + Vector3::Up() * ((points.back().y + height) * OVERSHOOT));
}

Vector3 BezierCurve3D::Evaluate(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, float t) {
    const float rest = 1 - t;
    return p1 * (rest * rest * rest) + p2 * (3 * rest * rest * t) + p3 * (3 * rest * t * t) + p4 * (t * t * t);
}

// The last index wraps: in a closed chain of 6, segment 1 is points 3, 4, 5 and 0, while in an
// open chain of 7 it ends at point 6.
BezierCurve3D BezierCurve3D::SegmentOf(std::span<const Vector3> chain, int index) {
    const int segmentCount = static_cast<int>(chain.size() / 3);
    if (segmentCount == 0)
        throw ArgumentException("A chain of curves needs at least three points");
    const std::size_t first = 3 * Math::Clamp(index, 0, segmentCount - 1);
    return {chain[first], chain[first + 1], chain[first + 2], chain[(first + 3) % chain.size()]};
}

// The derivative with respect to `t`, whose length is the speed: 3 * (P2 - P1) at the start and 3
// * (P4 - P3) at the end.
Vector3 BezierCurve3D::Derivative(float t) const {
    return (P2 - P1) * 3 + (P1 - P2 * 2 + P3) * (6 * t) + (P4 - P1 + (P2 - P3) * 3) * (3 * t * t);
}

float BezierCurve3D::ApproximateMovedT(float t, float length, int split) const {
    // Where the curve stands still a step is infinite, which is simply past the end.
    for (int step = 0; step < split && length != 0 && std::isfinite(t); ++step)
        t += length / static_cast<float>(split) / Derivative(t).Magnitude();
    return t;
}

Vector3 LineUtility::NearestPointFromPosition(const Vector3& from, const Vector3& to, const Vector3& position,
                                              float& t) {
    const Vector3 line = to - from;
    const float along = Vector3::Dot(line, position - from);
    // A segment of no length has `along` 0 and takes the first branch, so nothing is divided by
    // zero. From 0 to 10 on x, a position at x = 4 gives 40 / 100 = 0.4.
    t = along <= 0 ? 0 : std::min(along / line.SqrMagnitude(), 1.0f);
    return t == 1 ? to : from + line * t;
}

} // namespace Velk
