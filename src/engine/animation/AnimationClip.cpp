/*
 * Prepares keyed clips for playing and works out how far their root moves between two times.
 * `FieldsWritten` checks the tracks, settles the length, sorts the events and splits the root's
 * motion off its node. The motion functions then compare root poses within one pass and chain the
 * results across loops. They need a clip that has root motion, and a `RootPose` carries the last
 * pose and key positions from step to step.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipStepping.h"

#include "engine/core/Error.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Engine {

VELK_REGISTER(KeyTrack<Vector3>) {
    VELK_FIELDS(times, values, interpolation);
}

VELK_REGISTER(KeyTrack<Quaternion>) {
    VELK_FIELDS(times, values, interpolation);
}

VELK_REGISTER(NodeTrack) {
    VELK_FIELDS(path, position, rotation, scale);
}

VELK_REGISTER(FieldTrack) {
    VELK_FIELDS(path, component, field, curve);
}

VELK_REGISTER(AnimationEvent) {
    VELK_FIELDS(time, functionName, stringParameter, intParameter, floatParameter);
}

VELK_REGISTER(AnimationClip) {
    VELK_FIELDS(nodes, fields, events, loop, length, rootMotion);
}

AnimationClip::AnimationClip(ClipData data) : ClipData(std::move(data)) {
    AnimationClip::FieldsWritten();
}

void AnimationClip::FieldsWritten() {
    m_RigLayout = nullptr;
    for (const NodeTrack& track : nodes) {
        if (!track.position.IsWellFormed() || !track.rotation.IsWellFormed() || !track.scale.IsWellFormed()) {
            throw ArgumentException("The keys of the node \"" + track.path + "\" are out of order or lack values");
        }
        // The length only grows: a given length of 1 with a last key at 1.5 and a last event at 2
        // ends as 2.
        length = std::max({length, track.position.EndTime(), track.rotation.EndTime(), track.scale.EndTime()});
    }
    for (NodeTrack& track : nodes) {
        track.position.Simplify();
        track.rotation.Simplify();
        track.scale.Simplify();
    }
    for (const FieldTrack& track : fields) {
        length = std::max(length, track.curve.EndTime());
    }

    // Stable, so events at the same time keep the order they were written in. The last one then
    // has the latest time.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    if (!events.empty()) {
        length = std::max(length, events.back().time);
    }

    // Done once only: the split leaves the node with just its first key, and a second split would
    // take that for the whole motion.
    if (rootMotion && !m_RootMotion) {
        SplitOffRootMotion(*rootMotion);
    }
}

void AnimationClip::SplitOffRootMotion(const std::string& path) {
    const auto track = std::ranges::find(nodes, path, &NodeTrack::path);
    if (track == nodes.end()) {
        throw ArgumentException("There are no keys for the root motion's node \"" + path + "\"");
    }

    // Copied before the node's own keys are cut down below. The scale keys stay on the node and go
    // on playing.
    m_RootMotion = *track;
    m_UndoFirstRootRotation = m_RootMotion->rotation.Sample(0).Inverse();
    // With one rotation key or none the turn is the same at every time, so it is worked out here
    // once instead of at each step.
    if (m_RootMotion->rotation.times.size() <= 1) {
        m_HeldRootRotation = m_RootMotion->rotation.Sample(0) * m_UndoFirstRootRotation;
        m_HeldRootStepTurn = m_HeldRootRotation->Inverse() * *m_HeldRootRotation;
        const Quaternion& held = *m_HeldRootRotation;
        m_IsHeldRootTurnAxisless = held.x == 0 && held.y == 0 && held.z == 0 && std::isfinite(held.w);
    }
    const auto holdFirstKey = [&]<class T>(KeyTrack<T>& keys) {
        // The animator's own object is placed by whoever takes the delta.
        keys = keys.IsEmpty() || path.empty() ? KeyTrack<T>{} : KeyTrack<T>{{0}, {keys.Sample(0)}};
    };
    holdFirstKey(track->position);
    holdFirstKey(track->rotation);
}

float AnimationClip::LocalTime(double time) const {
    const double span = length;
    if (!IsLooping() || span <= 0) {
        return static_cast<float>(std::clamp(time, 0.0, span));
    }
    // For a looping clip of length 2, a time of 5 gives 1 and -0.5 gives 1.5, while 2 itself gives
    // 0.
    return static_cast<float>(time - std::floor(time / span) * span);
}

RootDelta AnimationClip::RootPoseAt(float time, RootPose& keys) const {
    const Vector3 position = m_RootMotion->position.Sample(time, keys.positionKey);
    if (m_HeldRootRotation)
        return {position, *m_HeldRootRotation};
    return {position, m_RootMotion->rotation.Sample(time, keys.rotationKey) * m_UndoFirstRootRotation};
}

RootDelta AnimationClip::TurningRootMotionWithinPass(float from, float to, RootPose& last) const {
    // The held pose is reused only for exactly this time; the initial NaN equals nothing, so a new
    // `RootPose` is sampled. The start is copied out before `last` is overwritten.
    const RootDelta start = last.time == from ? last.pose : RootPoseAt(from, last);
    const RootDelta end = RootPoseAt(to, last);
    last.time = to;
    last.pose = end;
    // Undoing the start and then applying the end gives the step in the start's own space: from 1
    // to 3 without a turn is -1 and then 3, so 2.
    return start.Reversed().Then(end);
}

RootDelta AnimationClip::RootMotionBetween(double from, double to) const {
    RootPose none;
    return RootMotionBetween(from, to, none);
}

RootDelta AnimationClip::RootMotionBetween(double from, double to, RootPose& last) const {
    return RootMotionOfStep(from, to, last);
}

RootDelta AnimationClip::RootMotionBackwards(double from, double to, RootPose& last) const {
    return RootMotionBetween(to, from, last).Reversed();
}

// Joins the rest of the first pass, the whole passes between and the beginning of the last. With
// length 2, from 1.5 through two wraps to 0.5 covers 0.5, 2 and 0.5. It expects at least one wrap,
// as the first and last parts are always added.
RootDelta AnimationClip::RootMotionOverPasses(float from, int wrapCount, float to, RootPose& last) const {
    RootDelta delta = RootMotionWithinPass(from, Length(), last);
    for (int pass = 1; pass < wrapCount; ++pass) {
        delta = delta.Then(RootMotionWithinPass(0, Length(), last));
    }
    return delta.Then(RootMotionWithinPass(0, to, last));
}

} // namespace Engine
