/*
 * Turns markers passed on a timeline into scene events, simple animations and UI effects. Each
 * receiver casts the marker to its own type, so a marker of another kind passes without effect.
 * Animations and effects are then picked by the marker's key, and whether an object is active in
 * the hierarchy decides if the marker takes effect.
 */
#include "presentation/timeline/TimelineSignals.h"

#include "app/animation/SimpleAnimationController.h"
#include "framework/scene/GameSceneManager.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(SceneEventMarker) {
    VELK_FIELDS(m_EventName, m_EventValue);
}

VELK_REGISTER(SceneEventSignalReceiver) {
    VELK_FIELDS(m_PlayInactive);
}

VELK_REGISTER(PlaySimpleAnimationMarker) {
    VELK_FIELDS(key, animationKey);
}

VELK_REGISTER(PlaySimpleAnimationSignalReceiver::AnimationControllerContainer) {
    VELK_FIELDS(Key, Controllers);
}

VELK_REGISTER(PlaySimpleAnimationSignalReceiver) {
    VELK_FIELDS(m_Containers);
}

VELK_REGISTER(UIEffectControlMarker) {
    VELK_FIELDS(key, isPlay);
}

VELK_REGISTER(UIEffectControlSignalReceiver) {
    VELK_FIELDS(m_PlayInactive);
}

void SceneEventSignalReceiver::WhenMarkerPassed(const Ptr<TimelineMarker>& marker) {
    const auto event = marker.As<SceneEventMarker>();
    const auto scenes = SceneManagement::GameSceneManagerBase::I();
    // The active check is on the receiver's own object. An empty value is sent as a default Value,
    // not as an empty string.
    if (event && scenes && (m_PlayInactive || GetSceneObject()->IsActiveInHierarchy()))
        scenes->Dispatch(event->EventName(), event->EventValue().empty() ? Value() : Value(event->EventValue()));
}

void PlaySimpleAnimationSignalReceiver::WhenMarkerPassed(const Ptr<TimelineMarker>& marker) {
    const auto play = marker.As<PlaySimpleAnimationMarker>();
    // There is no break, so containers that share a key all play the same animationKey.
    for (const AnimationControllerContainer& container : m_Containers) {
        if (!play || container.Key != play->key)
            continue;
        for (const Handle<SimpleAnimationController>& controller : container.Controllers) {
            if (controller && controller->GetSceneObject()->IsActiveInHierarchy())
                controller->Play(play->animationKey);
        }
    }
}

void UIEffectControlSignalReceiver::WhenCreated() {
    // Inactive effects are collected too, or m_PlayInactive would have none to reach.
    m_Controllers = GetComponentsInChildren<UIEffectController>(Inactive::Include);
}

void UIEffectControlSignalReceiver::WhenMarkerPassed(const Ptr<TimelineMarker>& marker) {
    const auto control = marker.As<UIEffectControlMarker>();
    for (const Handle<UIEffectController>& controller : m_Controllers) {
        if (!control || !controller || controller->EffectName() != control->key)
            continue;
        // Without m_PlayInactive an inactive effect is not stopped either.
        if (m_PlayInactive || controller->GetSceneObject()->IsActiveInHierarchy())
            control->isPlay ? controller->Play() : controller->Stop(/*clear=*/true);
    }
}

} // namespace Velk
