#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Velk {

/// Scales a UI element and fades its group alpha over a short time, once or in a loop; by default it destroys its
/// object at the end. It runs after each frame from the moment it is enabled.
class UIScaleFade : public Component {
public:
    static constexpr float DEFAULT_DURATION = 0.4f;

    /// A copy of `original`, under `parent` when one is given, with a new scale-fade attached.
    static Handle<UIScaleFade> CreateFrom(const Handle<SceneObject>& original, const Handle<Transform>& parent,
                                          bool keepWorldPosition);

    UIScaleFade* SetAnimationCurve(Curve curve);
    UIScaleFade* SetDuration(float duration);
    UIScaleFade* SetLoop(bool isLoop, float loopDelay);
    /// Each clamped to 0..1.
    UIScaleFade* SetAlpha(float begin, float end);
    UIScaleFade* SetFadeOut() { return SetAlpha(1, 0); }
    UIScaleFade* SetFadeIn() { return SetAlpha(0, 1); }
    UIScaleFade* SetScale(const Vector3& begin, const Vector3& end);
    UIScaleFade* SetAutoDestroy(bool autoDestroy);

    /// Runs the animation from its start.
    void Play() { Play(0); }
    /// Runs it from its start after `delay` seconds.
    void Play(float delay);
    void Resume() { m_IsStop = false; }
    void Stop() { m_IsStop = true; }
    bool IsPlaying() const { return !m_IsStop; }
    /// Back to the start, shown at once.
    void Clear();

private:
    VELK_REFLECT(UIScaleFade);
    void WhenCreated() override;
    void WhenEnabled() override;
    void AfterFrameStep() override;
    void Step(float deltaTime);

    Handle<CanvasGroup> m_CanvasGroup;
    bool m_IsStop = false;
    Curve m_AnimationCurve = Curve::Linear(0, 0, 1, 1);
    float m_Timer = 0;
    bool m_IsLoop = false;
    float m_LoopDelay = 0;
    float m_Duration = DEFAULT_DURATION;
    float m_BeginAlpha = 1;
    float m_EndAlpha = 0;
    Vector3 m_BeginScale = Vector3::One();
    Vector3 m_EndScale = Vector3{3, 3, 3};
    bool m_AutoDestroy = true;
};

} // namespace Velk
