#pragma once

#include "engine/scene/Asset.h"

#include <string_view>

namespace Engine {

class TimelineDirector;
struct TimelineTrack;

/// Where the playhead stands in a clip.
struct ClipFrame {
    /// From 0 to `duration`.
    double time = 0;
    double duration = 0;
    /// The playhead got here by playing, not by a jump.
    bool isPlaying = false;

    float NormalizedTime() const { return duration > 0 ? static_cast<float>(time / duration) : 1; }
};

/// What a clip does during one run of a director. Every start is followed by one stop.
class ClipBehaviour : public Object {
public:
    /// The playhead has entered the clip, or the director has resumed inside it.
    virtual void WhenStarted(const ClipFrame& /*frame*/) {}
    /// Every evaluation inside the clip, the first included.
    virtual void FrameStep(const ClipFrame& /*frame*/) {}
    /// The playhead has left the clip, or the director has paused or stopped.
    virtual void WhenStopped(const ClipFrame& /*frame*/) {}
    /// The run is over.
    virtual void WhenDestroyed() {}
};

/// The authored part of a kind of clip. Derive from it and register the class to add a kind.
class ClipAsset : public Object {
public:
    /// Called when a director prepares a run. None makes the clip do nothing.
    virtual Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) = 0;
};

/// How a clip asset names an object that exists only at run time; see `TimelineDirector::Resolve`.
struct ExposedReference {
    std::string exposedName;
    Ptr<Object> defaultValue;
};

struct TimelineClip {
    std::string displayName;
    double start = 0;
    double duration = 0;
    Ptr<ClipAsset> asset;

    double End() const { return start + duration; }
};

/// Its name is also that of its output, which a director binds to an object.
struct TimelineTrack {
    std::string name;
    std::vector<TimelineClip> clips;
};

/// A point in time at which the marker receivers beside the director are told. Derive from it to carry data.
class TimelineMarker : public Object {
public:
    std::string name;
    double time = 0;
};

/// A marker that also raises the director's `onSignal`.
class SignalMarker : public TimelineMarker {
public:
    std::string signal;
};

/// For a component beside a director. Told whether or not it is enabled.
class IMarkerReceiver {
public:
    virtual void WhenMarkerPassed(const Ptr<TimelineMarker>& marker) = 0;

protected:
    ~IMarkerReceiver() = default;
};

class TimelineAsset : public Asset {
public:
    /// Until the last clip ends or the last marker, and at least `minimumDuration`.
    double Duration() const;
    /// The first of that name, or null.
    TimelineTrack* FindTrack(std::string_view name);

    std::vector<TimelineTrack> tracks;
    std::vector<Ptr<TimelineMarker>> markers;
    double minimumDuration = 0;
};

} // namespace Engine
