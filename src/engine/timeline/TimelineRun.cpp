/*
 * Tracks which clips the playhead is in and calls their hooks: clips it has left stop first, then
 * those it is in start and step in order of their start. Because a hook may move the playhead or
 * stop the clips, each walk takes a number and calls no more hooks once a newer one exists.
 */
#include "engine/timeline/TimelineRun.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void TimelineRun::CreateBehaviours(TimelineDirector& director, const TimelineAsset& asset) {
    m_Duration = asset.Duration();
    for (const TimelineTrack& track : asset.tracks) {
        for (const TimelineClip& clip : track.clips) {
            Ptr<ClipBehaviour> behaviour;
            if (clip.asset) {
                RunLogged(&asset, [&] { behaviour = clip.asset->CreateBehaviour(director, track); });
            }
            if (behaviour) {
                // A negative duration would give the clamp in Call() an upper bound below its
                // lower one.
                m_Clips.push_back({clip.start, std::max(clip.duration, 0.0), behaviour});
            }
        }
    }
    std::ranges::stable_sort(m_Clips, {}, &Clip::start);
}

// The end is exclusive, so where one clip runs from 0 to 2 and another from 2 to 4, only the
// second covers 2.
bool TimelineRun::Covers(const Clip& clip, double time) const {
    // The last clips show the timeline's final frame.
    return time >= clip.start && (time < clip.End() || clip.End() >= m_Duration);
}

void TimelineRun::Call(const Clip& clip, Hook hook, double time, bool isPlaying) {
    const ClipFrame frame{std::clamp(time - clip.start, 0.0, clip.duration), clip.duration, isPlaying};
    RunLogged(clip.behaviour.Get(), [&] { ((*clip.behaviour).*hook)(frame); });
}

void TimelineRun::Stop(Clip& clip, double time, bool isPlaying) {
    // Cleared before the hook runs, so a nested stop cannot stop the clip twice.
    if (std::exchange(clip.isStarted, false)) {
        Call(clip, &ClipBehaviour::WhenStopped, time, isPlaying);
    }
}

void TimelineRun::MovePlayhead(double from, double to, bool isPlaying) {
    const int walk = ++m_Walk;
    for (Clip& clip : m_Clips) {
        // A step from 1 to 1.5 skips over a clip from 1.1 to 1.3, which then gets its start, one
        // frame at its full duration and its stop within this walk.
        clip.isOverrun = isPlaying && !clip.isStarted && clip.start >= from && clip.start < to && !Covers(clip, to);
    }
    for (Clip& clip : m_Clips) {
        if (walk == m_Walk && !Covers(clip, to)) {
            Stop(clip, to, isPlaying);
        }
    }

    for (Clip& clip : m_Clips) {
        if (!clip.isOverrun && !Covers(clip, to)) {
            continue;
        }
        if (walk == m_Walk && !std::exchange(clip.isStarted, true)) {
            Call(clip, &ClipBehaviour::WhenStarted, to, isPlaying);
        }
        if (walk == m_Walk) {
            Call(clip, &ClipBehaviour::FrameStep, to, isPlaying);
        }
        if (walk == m_Walk && clip.isOverrun) {
            Stop(clip, to, isPlaying);
        }
    }
}

void TimelineRun::StopClips(double time) {
    // Silences a walk that is waiting for the hook which led here; otherwise it could start clips
    // again after they were stopped.
    ++m_Walk;
    for (Clip& clip : m_Clips) {
        Stop(clip, time, false);
    }
}

void TimelineRun::End(double time) {
    StopClips(time);
    for (const Clip& clip : m_Clips) {
        RunLogged(clip.behaviour.Get(), [&] { clip.behaviour->WhenDestroyed(); });
    }
}

} // namespace Engine
