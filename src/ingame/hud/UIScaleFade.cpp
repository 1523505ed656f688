/*
 * Drives scale and group alpha from one timer that Step advances after each frame. Play sets the
 * timer and clears the stop flag, and the setters change the values that the next Step reads. At
 * the end of a run Step rewinds for a loop, or stops and, if asked to, destroys the object.
 */
#include "ingame/hud/UIScaleFade.h"

#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

VELK_REGISTER(UIScaleFade) {
    VELK_FIELDS(m_IsStop, m_AnimationCurve, m_IsLoop, m_LoopDelay, m_Duration, m_BeginAlpha, m_EndAlpha, m_BeginScale,
                m_EndScale, m_AutoDestroy);
}

// The new component starts unstopped with its default values, so it runs without a call to Play,
// and the copy destroys itself at the end unless looping is on or auto-destroy is off.
Handle<UIScaleFade> UIScaleFade::CreateFrom(const Handle<SceneObject>& original, const Handle<Transform>& parent,
                                            bool keepWorldPosition) {
    const Handle<SceneObject> copy =
        Instantiate(original, parent, keepWorldPosition ? KeepPose::World : KeepPose::Local);
    return copy->AddComponent<UIScaleFade>();
}

void UIScaleFade::WhenCreated() {
    m_CanvasGroup = GetSceneObject()->GetComponent<CanvasGroup>();
    if (!m_CanvasGroup)
        m_CanvasGroup = GetSceneObject()->AddComponent<CanvasGroup>();
    m_CanvasGroup->SetBlocksRaycasts(false);
    m_CanvasGroup->SetInteractable(false);
}

UIScaleFade* UIScaleFade::SetAnimationCurve(Curve curve) {
    m_AnimationCurve = std::move(curve);
    return this;
}

UIScaleFade* UIScaleFade::SetDuration(float duration) {
    m_Duration = duration;
    return this;
}

UIScaleFade* UIScaleFade::SetLoop(bool isLoop, float loopDelay) {
    m_IsLoop = isLoop;
    m_LoopDelay = loopDelay;
    return this;
}

UIScaleFade* UIScaleFade::SetAlpha(float begin, float end) {
    m_BeginAlpha = std::clamp(begin, 0.0f, 1.0f);
    m_EndAlpha = std::clamp(end, 0.0f, 1.0f);
    return this;
}

UIScaleFade* UIScaleFade::SetScale(const Vector3& begin, const Vector3& end) {
    m_BeginScale = begin;
    m_EndScale = end;
    return this;
}

UIScaleFade* UIScaleFade::SetAutoDestroy(bool autoDestroy) {
    m_AutoDestroy = autoDestroy;
    return this;
}

void UIScaleFade::Play(float delay) {
    // A negative timer is the delay: after Play(0.5) Step leaves scale and alpha untouched until
    // half a second has been added.
    m_Timer = -delay;
    m_IsStop = false;
}

void UIScaleFade::Clear() {
    m_Timer = 0;
    Step(0);
}

void UIScaleFade::WhenEnabled() {
    m_Timer = 0;
    Step(0);
}

void UIScaleFade::AfterFrameStep() {
    Step(Engine::Clock::DeltaTime());
}

void UIScaleFade::Step(float deltaTime) {
    if (m_IsStop)
        return;
    m_Timer += deltaTime;
    if (m_Timer < 0)
        return;
    // A duration of zero or less counts as finished, which avoids the division and applies the end
    // values in the first step.
    const float t = m_Duration > 0 ? std::clamp(m_Timer / m_Duration, 0.0f, 1.0f) : 1.0f;
    // Curve values outside 0..1 are cut off, so a curve cannot overshoot the end scale. With the
    // defaults, 0.1 s of 0.4 s gives 0.25, hence alpha 0.75 and scale 1.5.
    const float a = std::clamp(m_AnimationCurve.Evaluate(t), 0.0f, 1.0f);
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(m_BeginAlpha + (m_EndAlpha - m_BeginAlpha) * a);
    GetTransform()->SetLocalScale(m_BeginScale + (m_EndScale - m_BeginScale) * a);
    if (t < 1)
        return;
    if (m_IsLoop) {
        // The end values stay visible during the loop delay. Returning here also means that a
        // looping element does not reach the auto-destroy below.
        m_Timer = -m_LoopDelay;
        return;
    }
    m_IsStop = true;
    if (m_AutoDestroy)
        Destroy(GetSceneObject());
}

} // namespace Velk
