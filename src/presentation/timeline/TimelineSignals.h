#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineAsset.h"

namespace Velk {

class SimpleAnimationController;
class UIEffectController;

class SceneEventMarker : public TimelineMarker {
public:
    const std::string& EventName() const { return m_EventName; }
    /// Goes with the event when it is not empty.
    const std::string& EventValue() const { return m_EventValue; }

private:
    VELK_REFLECT(SceneEventMarker);

    std::string m_EventName;
    std::string m_EventValue;
};

/// Dispatches the scene events of the timeline beside it.
class SceneEventSignalReceiver : public Component, public IMarkerReceiver {
public:
    void WhenMarkerPassed(const Ptr<TimelineMarker>& marker) override;

private:
    VELK_REFLECT(SceneEventSignalReceiver);

    bool m_PlayInactive = false;
};

class PlaySimpleAnimationMarker : public TimelineMarker {
public:
    /// Which containers, and which entry of their controllers.
    std::string key;
    std::string animationKey;
};

class PlaySimpleAnimationSignalReceiver : public Component, public IMarkerReceiver {
public:
    struct AnimationControllerContainer {
        std::string Key;
        std::vector<Handle<SimpleAnimationController>> Controllers;
    };

    void WhenMarkerPassed(const Ptr<TimelineMarker>& marker) override;

private:
    VELK_REFLECT(PlaySimpleAnimationSignalReceiver);

    std::vector<AnimationControllerContainer> m_Containers;
};

class UIEffectControlMarker : public TimelineMarker {
public:
    /// The effect's name.
    std::string key;
    bool isPlay = false;
};

/// Plays and stops the UI effects that were on or below its object when it was created.
class UIEffectControlSignalReceiver : public Component, public IMarkerReceiver {
public:
    void WhenMarkerPassed(const Ptr<TimelineMarker>& marker) override;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIEffectControlSignalReceiver);

    std::vector<Handle<UIEffectController>> m_Controllers;
    bool m_PlayInactive = false;
};

} // namespace Velk
