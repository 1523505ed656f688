/*
 * Keeps a clip's playback clock and turns each step of it into passed events and root motion.
 * `Advance` moves the clock by seconds times speed, then gathers the events between the event
 * cursor and the new time. `SetTime` moves clock and cursor together, so a jump raises nothing in
 * between.
 */
#include "engine/animation/ClipInstance.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {

ClipInstance::ClipInstance(Ptr<AnimationClip> clip) : m_Clip(std::move(clip)) {
    if (!m_Clip) {
        throw ArgumentException("There is no clip to play");
    }
}

// The null check comes first, so a refused clip leaves the current playback untouched.
void ClipInstance::Restart(Ptr<AnimationClip> clip) {
    if (!clip) {
        throw ArgumentException("There is no clip to play");
    }
    m_Clip = std::move(clip);
    m_LastRootPose = {};
    m_Speed = 1;
    m_IsPaused = false;
    SetTime(0);
}

void ClipInstance::SetTime(double time) {
    m_Time = time;
    m_EventCursor = time;
    m_IsAtStart = true;
}

RootDelta ClipInstance::Advance(float seconds, std::vector<AnimationEvent>& passed, bool withRootMotion) {
    const double from = m_Time;
    if (!m_IsPaused) {
        m_Time += static_cast<double>(seconds) * m_Speed;
    }

    if (m_Time != m_EventCursor && !m_Clip->Events().empty())
        CollectEvents(passed);
    MoveEventCursorToNow();
    return withRootMotion ? m_Clip->RootMotionBetween(from, m_Time, m_LastRootPose) : RootDelta{};
}

void ClipInstance::CollectEvents(std::vector<AnimationEvent>& passed) const {
    const auto [low, high] = std::minmax(m_EventCursor, m_Time);
    // An infinite span would keep the pass loop from ending.
    if (m_Clip->Events().empty() || !std::isfinite(high - low)) {
        return;
    }

    const double length = m_Clip->Length();
    const bool wraps = m_Clip->IsLooping() && length > 0;
    const bool isBackwards = m_Time < m_EventCursor;
    // On a boundary the neighbouring pass has an event at the same moment. It is due where the clock stops, but not
    // where playing begins.
    const auto firstPass = !wraps ? 0 : isBackwards ? std::ceil(low / length) - 1 : std::floor(low / length);
    // With length 2, looping from 1.5 to 4 covers passes 0 to 2, so an event at 0 is due at 2 and
    // at 4.
    const auto lastPass = !wraps ? 0 : isBackwards ? std::ceil(high / length) - 1 : std::floor(high / length);

    const auto alreadyPassed = std::ssize(passed);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : m_Clip->Events()) {
            const double time = pass * length + event.time;
            // An event right on the cursor counts only at the start, as one at 0 does after
            // `SetTime(0)`.
            if (time >= low && time <= high && (m_IsAtStart || time != m_EventCursor)) {
                passed.push_back(event);
            }
        }
    }
    // Turns round only what was added here, leaving the caller's earlier entries in their order.
    if (isBackwards) {
        std::reverse(passed.begin() + alreadyPassed, passed.end());
    }
}

} // namespace Engine
