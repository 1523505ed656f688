#pragma once

#include "engine/timeline/TimelineAsset.h"

namespace Engine {

/// The behaviours of one run of a timeline, and which of them the playhead is in. A behaviour may end the run, or move
/// the playhead, from any of its hooks; what it throws is logged.
class TimelineRun : public Object {
public:
    void CreateBehaviours(TimelineDirector& director, const TimelineAsset& asset);

    /// Starts, steps and stops the clips for a playhead at `to`. When it got there by playing, clips that lie wholly
    /// between the two times run too.
    void MovePlayhead(double from, double to, bool isPlaying);
    void StopClips(double time);
    void End(double time);

private:
    struct Clip {
        double start = 0;
        double duration = 0;
        Ptr<ClipBehaviour> behaviour;
        bool isStarted = false;
        /// The playhead has just run over all of it.
        bool isOverrun = false;

        double End() const { return start + duration; }
    };

    using Hook = void (ClipBehaviour::*)(const ClipFrame&);

    bool Covers(const Clip& clip, double time) const;
    static void Call(const Clip& clip, Hook hook, double time, bool isPlaying);
    static void Stop(Clip& clip, double time, bool isPlaying);

    /// In order of start.
    std::vector<Clip> m_Clips;
    double m_Duration = 0;
    /// Rises whenever a walk over the clips makes any earlier one, still on the stack, out of date.
    int m_Walk = 0;
};

} // namespace Engine
