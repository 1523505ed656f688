#pragma once

#include "engine/scene/Transform.h"
#include "presentation/animation/RootMotionHandler.h"
#include "presentation/curves/BezierPath.h"

namespace Velk {

class Character;

/// A place on one segment of a chain.
struct BezierCursor {
    /// False when that passes the segment's end; the point then stays.
    bool Advance(float length, int split);
    /// Goes on into the next segment with what is left of `length`.
    void Enter(const BezierCurve3D& next, float length, int split);

    BezierCurve3D Curve;
    float T = 0;
    Vector3 Point = Curve.P1;
};

/// Walks once along a chain of points, laid out as in a BezierPath, by distances.
class BezierSampler {
public:
    explicit BezierSampler(std::vector<Vector3> points, int initialSegment = 0);

    void Initialize(int segment);
    /// False at the end of the chain, where it must be initialized again.
    bool Next(float length);
    const Vector3& Current() const { return m_Cursor.Point; }
    BezierCurve3D GetSegmentCurve(int index) const { return BezierCurve3D::SegmentOf(m_Paths, index); }
    /// The least spacing from `spacing` up that divides the chain's chords evenly; for a shorter chain, `spacing`.
    float GetEquidistantLength(float spacing) const;

    /// Straight steps for each advance.
    int ApproximateCount = 1;

private:
    int NumSegments() const { return static_cast<int>(m_Paths.size() / 3); }

    std::vector<Vector3> m_Paths;
    int m_Segment = 0;
    BezierCursor m_Cursor;
};

/// Walks round a path for ever, forwards or backwards, where the base node stood at the start.
class BezierPathSampler : public Object {
public:
    BezierPathSampler(Ptr<BezierPath> path, int initialSegment, const Handle<Transform>& baseNode, bool isInverse);

    void Next(float length);
    /// In the world.
    Vector3 Current() const { return TransformPoint(m_Cursor.Point); }
    int CurrentSegment() const { return m_IsInverse ? m_Path->NumSegments() - 1 - m_Segment : m_Segment; }
    BezierCurve3D GetSegmentCurve(int segment) const;
    Vector3 TransformPoint(const Vector3& point) const { return m_Rotation * point + m_Offset; }

    /// Straight steps for each advance.
    int ApproximateCount = 1;

private:
    Ptr<BezierPath> m_Path;
    Vector3 m_Offset;
    Quaternion m_Rotation;
    bool m_IsInverse;
    int m_Segment;
    BezierCursor m_Cursor;
};

/// Moves a character along a path as far as its animation would have moved it, facing the way.
class BezierMoveRootMotion final : public Object, public IRootMotionApplyModule {
public:
    BezierMoveRootMotion(Handle<Character> character, Ptr<BezierPathSampler> sampler);

    void Apply(Vector3& deltaPosition, Quaternion& deltaRotation) override;

private:
    Handle<Character> m_Character;
    Ptr<BezierPathSampler> m_Bezier;
    Handle<Animator> m_Animator;
};

} // namespace Velk
