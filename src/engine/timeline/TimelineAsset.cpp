/*
 * Registers the authored timeline types and answers questions about a timeline's length and tracks
 * by searching its lists afresh on every call.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Engine {

VELK_REGISTER(ExposedReference) {
    VELK_FIELDS(exposedName, defaultValue);
}

VELK_REGISTER(TimelineClip) {
    VELK_FIELDS(displayName, start, duration, asset);
}

VELK_REGISTER(TimelineTrack) {
    VELK_FIELDS(name, clips);
}

VELK_REGISTER(TimelineMarker) {
    VELK_FIELDS(name, time);
}

VELK_REGISTER(SignalMarker) {
    VELK_FIELDS(signal);
}

VELK_REGISTER(TimelineAsset) {
    VELK_FIELDS(tracks, markers, minimumDuration);
}

double TimelineAsset::Duration() const {
    // The minimum is the starting value, so it is also the result for an empty timeline. With a
    // minimum of 2, clips ending at 3 and 5 and a marker at 6, the result is 6.
    double duration = minimumDuration;
    for (const TimelineTrack& track : tracks) {
        for (const TimelineClip& clip : track.clips) {
            duration = std::max(duration, clip.End());
        }
    }
    for (const Ptr<TimelineMarker>& marker : markers) {
        duration = std::max(duration, marker->time);
    }
    return duration;
}

TimelineTrack* TimelineAsset::FindTrack(std::string_view name) {
    const auto track = std::ranges::find(tracks, name, &TimelineTrack::name);
    // Points into `tracks`, so adding or removing tracks can invalidate it.
    return track == tracks.end() ? nullptr : &*track;
}

} // namespace Engine
