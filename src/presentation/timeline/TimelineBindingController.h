#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/timeline/TimelineDirector.h"

namespace Velk {

/// A clip asset whose empty references a binding controller can fill in.
class IHasExposureReferences {
public:
    virtual ~IHasExposureReferences() = default;

    virtual std::vector<std::string> ReferencesKey() const = 0;
    /// Goes before every key in the director's table.
    virtual std::string ClipResolverKeyPrefix() const = 0;
    /// What the clip's own references resolve to, by key.
    virtual std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(
        const TimelineDirector& director) const = 0;

    /// The clip's own reference, else the controller's object for the key.
    template <class T>
    Handle<T> Resolve(const TimelineDirector& director, const ExposedReference& reference,
                      const std::string& key) const {
        const Handle<T> own = director.Resolve<T>(reference);
        return own ? own : director.GetReference(ClipResolverKeyPrefix() + key).template As<T>();
    }
};

/// A clip asset that acts on one scene object.
class ITargetPlayableAsset {
public:
    virtual ~ITargetPlayableAsset() = default;

    virtual Handle<SceneObject> GetTarget() const = 0;
    virtual void SetTarget(const Handle<SceneObject>& target) = 0;
};

struct ObjectKeySet {
    Handle<Object> Obj;
    /// One of the clip's reference keys.
    std::string Key;
    /// The name by which callers replace the object.
    std::string DefineKey;
};

/// The objects for one clip, which is known by its display name.
struct ExposuredTimelineClip {
    /// For authoring: an entry for each of the clip's reference keys, with what it resolves to now.
    static ExposuredTimelineClip From(const TimelineClip& clip, const TimelineDirector& director);

    std::string ClipName;
    std::vector<ObjectKeySet> ExposuredObject;
    std::string ClipResolverKeyPrefix;
};

/// Binds one track to an object.
struct StreamBindingReplaceProperty {
    std::string Key;
    std::string StreamName;
    Handle<Object> ReplaceObject;
    /// The one that it was last bound to.
    Handle<TimelineDirector> Director;
};

/// Gives some clips their target and their references.
struct TargetPlayableAssetsBindingReplaceProperty {
    std::string Key;
    /// The track of the clips. They are looked for on all tracks when there is no such track.
    std::string StreamName;
    std::vector<ExposuredTimelineClip> Clips;
    Handle<SceneObject> ReplaceObject;
};

/// Points the tracks and clips of an authored timeline at objects that exist only at run time. Unknown keys are
/// ignored.
class TimelineBindingController : public Component {
public:
    /// Null when there is none.
    StreamBindingReplaceProperty* GetStreamBindingProperty(std::string_view key);
    TargetPlayableAssetsBindingReplaceProperty* GetTargetPlayableAssetBindingProperty(std::string_view key);

    /// These three take effect with the next AllBind, and keep nothing alive.
    void ReplaceStreamBindReplaceObject(std::string_view key, const Handle<Object>& object);
    void ReplaceTargetPlayableAssetBindReplaceObject(std::string_view key, const Handle<SceneObject>& object);
    void ReplacePlayableExposuredClip(std::string_view key, std::string_view defineKey, const Handle<Object>& object);
    /// Changes the timeline asset itself.
    void ReplaceStreamAnimationPlayableAssetClip(std::string_view key, std::string_view clipName,
                                                 const Ptr<AnimationClip>& clip);

    /// Throws at an entry whose track the timeline lacks.
    void AllBind(const Handle<TimelineDirector>& director);
    /// Takes the clips' references out of the director.
    void Refresh(const Handle<TimelineDirector>& director) const;

private:
    VELK_REFLECT(TimelineBindingController);

    std::vector<StreamBindingReplaceProperty> m_StreamBindingProperties;
    std::vector<TargetPlayableAssetsBindingReplaceProperty> m_TargetPlayableAssetsProperties;
};

} // namespace Velk
