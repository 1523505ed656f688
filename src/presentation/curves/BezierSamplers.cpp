/*
 * Walks along chains of cubic segments by distance, for even spacing or for root motion. The
 * cursor holds the place on one segment; the samplers pick the next segment when it runs out and
 * hand it over with the same length. One sampler stops at the end of its chain, the other wraps
 * round, and root motion feeds the latter with the animation's travel.
 */
#include "presentation/curves/BezierSamplers.h"

#include "actors/character/Character.h"

namespace Velk {

namespace {

/// Bounds the work when next to nothing of a step is left for the new segment.
constexpr float MOST_STEPS_INTO_SEGMENT = 1000;

} // namespace

// `T` is kept even when it passes 1, but `Point` is not, because `Enter` measures from the last
// point reached.
bool BezierCursor::Advance(float length, int split) {
    T = Curve.ApproximateMovedT(T, length, split);
    if (T > 1)
        return false;
    Point = Curve.Evaluate(T);
    return true;
}

void BezierCursor::Enter(const BezierCurve3D& next, float length, int split) {
    Curve = next;
    T = 0;
    // The straight distance to the joint counts as already walked: with length 2 and the joint 0.5
    // away, 1.5 is left. If nothing is left, the cursor rests on the start of the segment.
    if (const float rest = length - Vector3::Distance(next.P1, Point); rest > 0) {
        const float steps = std::min(static_cast<float>(split) / (rest / length), MOST_STEPS_INTO_SEGMENT);
        // The cap at 1 holds a long step at this segment's end, so one call crosses at most one
        // joint.
        T = std::min(Curve.ApproximateMovedT(0, rest, Math::CeilToInt(steps)), 1.0f);
    }
    Point = Curve.Evaluate(T);
}

BezierSampler::BezierSampler(std::vector<Vector3> points, int initialSegment) : m_Paths(std::move(points)) {
    Initialize(initialSegment);
}

void BezierSampler::Initialize(int segment) {
    m_Segment = segment;
    m_Cursor = {GetSegmentCurve(segment)};
}

bool BezierSampler::Next(float length) {
    if (m_Cursor.Advance(length, ApproximateCount))
        return true;
    if (++m_Segment >= NumSegments()) {
        // This alone does not restart the walk: the cursor still holds the last curve with `T`
        // past 1 until `Initialize` replaces it.
        m_Segment = 0;
        m_Cursor.Point = m_Cursor.Curve.P4;
        return false;
    }
    m_Cursor.Enter(GetSegmentCurve(m_Segment), length, ApproximateCount);
    return true;
}

float BezierSampler::GetEquidistantLength(float spacing) const {
    float total = 0;
    for (int index = 0; index < NumSegments(); ++index) {
        const BezierCurve3D curve = GetSegmentCurve(index);
        total += Vector3::Distance(curve.P1, curve.P4);
    }
    // Chords totalling 10 with spacing 3 give 3 steps of about 3.33; a total of 2 gives 0 steps,
    // and the spacing is returned as it is.
    const float steps = std::floor(total / spacing);
    return steps >= 1 ? total / steps : spacing;
}

// The base node's pose is copied once, so the path does not follow the node later. The pose only
// turns and shifts, so lengths along the path are the same in the world.
BezierPathSampler::BezierPathSampler(Ptr<BezierPath> path, int initialSegment, const Handle<Transform>& baseNode,
                                     bool isInverse)
    : m_Path(std::move(path)), m_IsInverse(isInverse), m_Segment(initialSegment) {
    if (baseNode) {
        m_Offset = baseNode->Position();
        m_Rotation = baseNode->Rotation();
    }
    m_Cursor = {GetSegmentCurve(CurrentSegment())};
}

BezierCurve3D BezierPathSampler::GetSegmentCurve(int segment) const {
    BezierCurve3D curve = m_Path->GetSegmentCurve(segment, /*closed=*/true);
    if (m_IsInverse)
        curve.Invert();
    return curve;
}

void BezierPathSampler::Next(float length) {
    if (m_Cursor.Advance(length, ApproximateCount))
        return;
    // `m_Segment` counts in walking order. Of 4 segments walked inversely, 0 stands for segment 3
    // with its ends swapped.
    if (++m_Segment >= m_Path->NumSegments())
        m_Segment = 0;
    m_Cursor.Enter(GetSegmentCurve(CurrentSegment()), length, ApproximateCount);
}

// The animator is fetched through `m_Character`, as the parameter has been moved from; that member
// must stay declared before `m_Animator`.
BezierMoveRootMotion::BezierMoveRootMotion(Handle<Character> character, Ptr<BezierPathSampler> sampler)
    : m_Character(std::move(character)), m_Bezier(std::move(sampler)), m_Animator(m_Character->MainAnimator()) {}

void BezierMoveRootMotion::Apply(Vector3& deltaPosition, Quaternion& deltaRotation) {
    deltaPosition = {};
    deltaRotation = {};
    const float distance = m_Animator ? m_Animator->DeltaPosition().Magnitude() : 0;
    // Leaves both deltas cleared, and spares `LookRotation` a direction of no length.
    if (distance == 0)
        return;
    const Vector3 from = m_Bezier->Current();
    m_Bezier->Next(distance);
    const Transform& body = *m_Character->GetTransform();
    // Measured from the body and not from the sampler's last point, so any drift off the path is
    // made good in the next step.
    deltaPosition = m_Bezier->Current() - body.Position();
    deltaRotation = body.Rotation().Inverse() * Quaternion::LookRotation(m_Bezier->Current() - from);
}

} // namespace Velk
