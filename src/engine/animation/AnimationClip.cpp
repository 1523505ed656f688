#include "engine/animation/AnimationClip.h"
#include "engine/animation/KeyTrackSampling.h"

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

    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    if (!events.empty()) {
        length = std::max(length, events.back().time);
    }

    if (rootMotion && !m_RootMotion) {
        SplitOffRootMotion(*rootMotion);
    }
}

void AnimationClip::SplitOffRootMotion(const std::string& path) {
    const auto track = std::ranges::find(nodes, path, &NodeTrack::path);
    if (track == nodes.end()) {
        throw ArgumentException("There are no keys for the root motion's node \"" + path + "\"");
    }

    m_RootMotion = *track;
    m_UndoFirstRootRotation = m_RootMotion->rotation.Sample(0).Inverse();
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
    return static_cast<float>(time - std::floor(time / span) * span);
}

RootDelta AnimationClip::RootPoseAt(float time, RootPose& keys) const {
    const Vector3 position = m_RootMotion->position.Sample(time, keys.positionKey);
    if (m_HeldRootRotation)
        return {position, *m_HeldRootRotation};
    return {position, m_RootMotion->rotation.Sample(time, keys.rotationKey) * m_UndoFirstRootRotation};
}

RootDelta AnimationClip::HeldRootMotionWithinPass(float from, float to, RootPose& last) const {
    // As the motion between two poses below works it out, with the same turn at both ends. A clock that runs on
    // begins where its last step ended, whose end is kept: the step samples only its own end, before anything else is
    // read, so that nothing is kept aside while the keys are searched.
    const KeyTrack<Vector3>& keys = m_RootMotion->position;
    if (last.time != from)
        last.pose.position = keys.Sample(from, last.positionKey);
    last.time = to;
    const Vector3 end = keys.Sample(to, last.positionKey);
    const Vector3 start = last.pose.position;
    last.pose = {end, *m_HeldRootRotation};
    // Each part of both ends is finite if the sum of each part less itself is zero, which is undefined otherwise.
    const Vector3 noughts = (start - start) + (end - end);
    const bool isFinite = (noughts.x + noughts.y) + noughts.z == 0;
    // The held turn is the first one undone, which has no axis: turning by it leaves each part of a finite position
    // that is not zero as it is, so the movement is the difference of the ends, but for the sign of a part that is
    // zero at both, which blending the motion makes positive.
    if (m_IsHeldRootTurnAxisless && isFinite)
        return {-start + end, m_HeldRootStepTurn};
    const Quaternion undo = m_HeldRootRotation->Inverse();
    return {undo * -start + undo * end, m_HeldRootStepTurn};
}

RootDelta AnimationClip::TurningRootMotionWithinPass(float from, float to, RootPose& last) const {
    const RootDelta start = last.time == from ? last.pose : RootPoseAt(from, last);
    const RootDelta end = RootPoseAt(to, last);
    last.time = to;
    last.pose = end;
    return start.Reversed().Then(end);
}

RootDelta AnimationClip::RootMotionBetween(double from, double to) const {
    RootPose none;
    return RootMotionBetween(from, to, none);
}

RootDelta AnimationClip::RootMotionBetween(double from, double to, RootPose& last) const {
    if (!m_RootMotion || from == to || !std::isfinite(to - from)) {
        return {};
    }
    if (to < from) {
        return RootMotionBackwards(from, to, last);
    }

    if (!(IsLooping() && Length() > 0)) {
        return RootMotionWithinPass(LocalTime(from), LocalTime(to), last);
    }
    // Each time's pass, found once for the count of wraps and the place within it, as LocalTime finds it.
    const double span = Length();
    // A clock that runs on begins where its last step ended, whose pass is known.
    const double fromPass = from == last.playTime ? last.pass : std::floor(from / span);
    const double toPass = std::floor(to / span);
    last.playTime = to;
    last.pass = toPass;
    const auto within = [&](double time, double pass) { return static_cast<float>(time - pass * span); };
    const int wrapCount = toPass == fromPass ? 0 : Math::TruncateToInt(toPass - fromPass);
    if (wrapCount == 0) {
        // A clock that runs on mostly steps within one pass: the choice of the held or the turning root's motion is
        // made here, without a call of its own.
        [[clang::always_inline]] return RootMotionWithinPass(within(from, fromPass), within(to, toPass), last);
    }
    return RootMotionOverPasses(within(from, fromPass), wrapCount, within(to, toPass), last);
}

RootDelta AnimationClip::RootMotionBackwards(double from, double to, RootPose& last) const {
    return RootMotionBetween(to, from, last).Reversed();
}

RootDelta AnimationClip::RootMotionOverPasses(float from, int wrapCount, float to, RootPose& last) const {
    RootDelta delta = RootMotionWithinPass(from, Length(), last);
    for (int pass = 1; pass < wrapCount; ++pass) {
        delta = delta.Then(RootMotionWithinPass(0, Length(), last));
    }
    return delta.Then(RootMotionWithinPass(0, to, last));
}

} // namespace Engine
