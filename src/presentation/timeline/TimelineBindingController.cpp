/*
 * Fills an authored timeline with run-time objects from two lists of entries that are looked up by
 * key. Most Replace methods only store an object in an entry; AllBind then hands the entries to a
 * director, tracks first and clips after. Clip references enter the director's table under prefix
 * plus key, the string that IHasExposureReferences::Resolve builds to find them, and Refresh
 * clears those same strings.
 */
#include "presentation/timeline/TimelineBindingController.h"

#include "engine/scene/SceneObject.h"
#include "engine/timeline/AnimationClipAsset.h"

namespace Velk {

namespace {

// Of entries with equal keys the first is found. The pointer leads into the vector, so it must not
// be kept across a change to the list.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::Key);
    return found != entries.end() ? &*found : nullptr;
}

// Searches in track order and takes the first clip of that name, so clips that share a display
// name on the searched tracks cannot be told apart.
Ptr<ClipAsset> FindClipAsset(std::span<const TimelineTrack> tracks, std::string_view clipName) {
    for (const TimelineTrack& track : tracks) {
        const auto found = std::ranges::find(track.clips, clipName, &TimelineClip::displayName);
        if (found != track.clips.end())
            return found->asset;
    }
    return nullptr;
}

void Bind(const TargetPlayableAssetsBindingReplaceProperty& entry, TimelineDirector& director) {
    TimelineTrack* const track = director.Timeline()->FindTrack(entry.StreamName);
    const std::span<TimelineTrack> tracks = track ? std::span(track, 1) : director.Timeline()->tracks;
    for (const ExposuredTimelineClip& clip : entry.Clips) {
        // The target is set on the asset itself, even when ReplaceObject is empty, and Refresh
        // does not undo it.
        if (const auto asset = FindClipAsset(tracks, clip.ClipName).As<ITargetPlayableAsset>())
            asset->SetTarget(entry.ReplaceObject);
        for (const ObjectKeySet& object : clip.ExposuredObject) {
            // A prefix "A_" and a key "Hero" fill the slot "A_Hero"; clips that agree in both
            // share the slot, and the last one bound wins. An empty object is skipped, which
            // leaves whatever the slot held before.
            if (object.Obj)
                director.SetReference(clip.ClipResolverKeyPrefix + object.Key, object.Obj);
        }
    }
}

} // namespace

VELK_REGISTER(ObjectKeySet) {
    VELK_FIELDS(Obj, Key, DefineKey);
}

VELK_REGISTER(ExposuredTimelineClip) {
    VELK_FIELDS(ClipName, ExposuredObject, ClipResolverKeyPrefix);
}

VELK_REGISTER(StreamBindingReplaceProperty) {
    VELK_FIELDS(Key, StreamName, ReplaceObject, Director);
}

VELK_REGISTER(TargetPlayableAssetsBindingReplaceProperty) {
    VELK_FIELDS(Key, StreamName, Clips, ReplaceObject);
}

VELK_REGISTER(TimelineBindingController) {
    VELK_FIELDS(m_StreamBindingProperties, m_TargetPlayableAssetsProperties);
}

ExposuredTimelineClip ExposuredTimelineClip::From(const TimelineClip& clip, const TimelineDirector& director) {
    ExposuredTimelineClip result{.ClipName = clip.displayName};
    if (const auto asset = clip.asset.As<IHasExposureReferences>()) {
        result.ClipResolverKeyPrefix = asset->ClipResolverKeyPrefix();
        auto objects = asset->GetExposuredObjectDictionary(director);
        // Indexing the map adds an empty handle for a key it lacks, so every reference key gets an
        // entry. DefineKey stays empty and has to be filled in before ReplacePlayableExposuredClip
        // can find the entry by a name.
        for (const std::string& key : asset->ReferencesKey())
            result.ExposuredObject.push_back({.Obj = objects[key], .Key = key});
    }
    return result;
}

StreamBindingReplaceProperty* TimelineBindingController::GetStreamBindingProperty(std::string_view key) {
    return FindEntry(m_StreamBindingProperties, key);
}

TargetPlayableAssetsBindingReplaceProperty* TimelineBindingController::GetTargetPlayableAssetBindingProperty(
    std::string_view key) {
    return FindEntry(m_TargetPlayableAssetsProperties, key);
}

void TimelineBindingController::ReplaceStreamBindReplaceObject(std::string_view key, const Handle<Object>& object) {
    if (auto* entry = GetStreamBindingProperty(key))
        entry->ReplaceObject = object;
}

void TimelineBindingController::ReplaceTargetPlayableAssetBindReplaceObject(std::string_view key,
                                                                            const Handle<SceneObject>& object) {
    if (auto* entry = GetTargetPlayableAssetBindingProperty(key))
        entry->ReplaceObject = object;
}

void TimelineBindingController::ReplacePlayableExposuredClip(std::string_view key, std::string_view defineKey,
                                                             const Handle<Object>& object) {
    auto* entry = GetTargetPlayableAssetBindingProperty(key);
    if (!entry)
        return;
    // There is no stop at the first match: a define key used in three clips replaces the object in
    // all three.
    for (ExposuredTimelineClip& clip : entry->Clips) {
        for (ObjectKeySet& exposed : clip.ExposuredObject) {
            if (exposed.DefineKey == defineKey)
                exposed.Obj = object;
        }
    }
}

void TimelineBindingController::ReplaceStreamAnimationPlayableAssetClip(std::string_view key, std::string_view clipName,
                                                                        const Ptr<AnimationClip>& clip) {
    const auto* entry = GetStreamBindingProperty(key);
    // The timeline is reached through the director stored in the entry, which AllBind sets. While
    // there is none, the call does nothing.
    if (!entry || !entry->Director || !entry->Director->Timeline())
        return;
    if (const TimelineTrack* track = entry->Director->Timeline()->FindTrack(entry->StreamName)) {
        if (const auto asset = FindClipAsset({track, 1}, clipName).As<AnimationClipAsset>())
            asset->clip = clip;
    }
}

// The director and its timeline must exist, as neither is checked. A missing track throws midway:
// entries before it stay bound, those after it are not reached, and no clip gets its target or
// references.
void TimelineBindingController::AllBind(const Handle<TimelineDirector>& director) {
    for (StreamBindingReplaceProperty& entry : m_StreamBindingProperties) {
        entry.Director = director;
        // Tracks are bound by name, so a name that the timeline lacks is caught here before
        // SetBinding gets it. Bind is more lenient and searches all tracks instead.
        if (!director->Timeline()->FindTrack(entry.StreamName))
            throw KeyNotFoundException("The timeline has no track " + entry.StreamName);
        director->SetBinding(entry.StreamName, entry.ReplaceObject);
    }
    for (const TargetPlayableAssetsBindingReplaceProperty& entry : m_TargetPlayableAssetsProperties)
        Bind(entry, *director);
}

void TimelineBindingController::Refresh(const Handle<TimelineDirector>& director) const {
    for (const TargetPlayableAssetsBindingReplaceProperty& entry : m_TargetPlayableAssetsProperties) {
        for (const ExposuredTimelineClip& clip : entry.Clips) {
            // Clears the slot of every listed key, including those that Bind skipped because their
            // object was empty.
            for (const ObjectKeySet& object : clip.ExposuredObject)
                director->ClearReference(clip.ClipResolverKeyPrefix + object.Key);
        }
    }
}

} // namespace Velk
