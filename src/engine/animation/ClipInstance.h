#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Recycled.h"

namespace Engine {

/// One playing of a clip: a clock that a mixer runs. Its time goes on past the clip's length, and below 0.
class ClipInstance : public Object, public Recycled {
public:
    explicit ClipInstance(Ptr<AnimationClip> clip);

    /// Starts over on another clip, as a new instance of it would.
    void Restart(Ptr<AnimationClip> clip);

    const Ptr<AnimationClip>& Clip() const { return m_Clip; }

    double Time() const { return m_Time; }
    /// Where in the clip the time falls, as `AnimationClip::LocalTime` gives it. Inline: a crowd's clips are posed at
    /// it on every frame.
    float LocalTime() const {
        // A looping clip's root motion found the pass of the time its last step ended at, which is mostly the time
        // now.
        if (m_LastRootPose.playTime == m_Time)
            return static_cast<float>(m_Time - m_LastRootPose.pass * static_cast<double>(m_Clip->Length()));
        return m_Clip->LocalTime(m_Time);
    }
    /// Jumps without events or root motion.
    void SetTime(double time);
    /// Jumps without root motion; the next evaluation raises the events on the way.
    void SetTimeRaisingEvents(double time) { m_Time = time; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    bool IsPaused() const { return m_IsPaused; }
    void Pause() { m_IsPaused = true; }
    void Play() { m_IsPaused = false; }

    /// Runs the clock, appends the events that it passed in the order of passing, and returns the root's motion, or
    /// none without `withRootMotion`, for a clock whose motion nobody takes.
    RootDelta Advance(float seconds, std::vector<AnimationEvent>& passed, bool withRootMotion = true);
    /// The same for a clip that has no events, with the root's motion: inline, as a clip that plays alone is stepped
    /// so on every frame. Defined in ClipStepping.h. `sampleEnd` is as for `AnimationClip::RootMotionOfStep`.
    template <class SampleEnd = RootEndSample>
    [[gnu::always_inline]] inline RootDelta AdvanceWithoutEvents(float seconds, const SampleEnd& sampleEnd = {});

private:
    /// Steps a looping clip that runs on within its pass and poses it in one pass, where it can.
    friend class Rig;

    void CollectEvents(std::vector<AnimationEvent>& passed) const;
    /// Owes no events up to the time: those on the way were raised, or are passed without being raised.
    void MoveEventCursorToNow() {
        if (m_Time != m_EventCursor) {
            m_EventCursor = m_Time;
            m_IsAtStart = false;
        }
    }

    Ptr<AnimationClip> m_Clip;
    double m_Time = 0;
    float m_Speed = 1;
    bool m_IsPaused = false;

    /// Events are owed from here to `m_Time`.
    double m_EventCursor = 0;
    /// Playing begins at the cursor, so an event exactly there is owed too.
    bool m_IsAtStart = true;
    /// Where the last step's root motion ended.
    RootPose m_LastRootPose;
};

} // namespace Engine
