#pragma once

#include "engine/animation/ClipInstance.h"
#include "engine/animation/KeyTrackSampling.h"

#include <cmath>

namespace Engine {

// Stepping a clip's clock and working out its root's motion, inline: a crowd's characters step their clips on every
// frame, mostly each within one pass of a looping clip whose root holds its turn. Only the files that step them, and
// the clip's own, include this.

inline Vector3 RootEndSample::operator()(const KeyTrack<Vector3>& keys, float time, std::uint32_t& key) const {
    return keys.Sample(time, key);
}

template <class SampleEnd>
inline RootDelta AnimationClip::HeldRootMotionWithinPass(float from, float to, RootPose& last,
                                                         const SampleEnd& sampleEnd) const {
    // As the motion between two poses below works it out, with the same turn at both ends. A clock that runs on
    // begins where its last step ended, whose end is kept: the step samples only its own end, before anything else is
    // read, so that nothing is kept aside while the keys are searched.
    const KeyTrack<Vector3>& keys = m_RootMotion->position;
    if (last.time != from)
        last.pose.position = keys.Sample(from, last.positionKey);
    last.time = to;
    const Vector3 end = sampleEnd(keys, to, last.positionKey);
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

template <class SampleEnd>
inline RootDelta AnimationClip::RootMotionWithinPass(float from, float to, RootPose& last,
                                                     const SampleEnd& sampleEnd) const {
    return m_HeldRootRotation ? HeldRootMotionWithinPass(from, to, last, sampleEnd)
                              : TurningRootMotionWithinPass(from, to, last);
}

template <class SampleEnd>
inline RootDelta AnimationClip::RootMotionOfStep(double from, double to, RootPose& last,
                                                 const SampleEnd& sampleEnd) const {
    if (!m_RootMotion || from == to || !std::isfinite(to - from)) {
        return {};
    }
    if (to < from) {
        return RootMotionBackwards(from, to, last);
    }

    if (!(IsLooping() && Length() > 0)) {
        return RootMotionWithinPass(LocalTime(from), LocalTime(to), last, sampleEnd);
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
        // A clock that runs on mostly steps within one pass.
        return RootMotionWithinPass(within(from, fromPass), within(to, toPass), last, sampleEnd);
    }
    return RootMotionOverPasses(within(from, fromPass), wrapCount, within(to, toPass), last);
}

template <class SampleEnd>
inline RootDelta ClipInstance::AdvanceWithoutEvents(float seconds, const SampleEnd& sampleEnd) {
    const double from = m_Time;
    if (!m_IsPaused) {
        m_Time += static_cast<double>(seconds) * m_Speed;
    }
    MoveEventCursorToNow();
    return m_Clip->RootMotionOfStep(from, m_Time, m_LastRootPose, sampleEnd);
}

} // namespace Engine
