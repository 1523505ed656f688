#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Selectable.h"

namespace Velk {

class ButtonScaleAnimationSetting : public Asset {
public:
    /// While pressed.
    float Scale = 1;
    /// Of each change.
    float Duration = 0;
};

/// Scales a target while the selectable beside it is pressed.
class UIButtonScaleAnimation : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    /// Only the end of an accepted press counts.
    void OnPointerUp(PointerEvent& event) override;

protected:
    void WhenCreated() override { m_Selectable = GetComponent<Selectable>(); }

private:
    VELK_REFLECT(UIButtonScaleAnimation);

    void CompleteTween();
    void StartTween(float from, float to);

    Handle<RectTransform> m_Target;
    Ptr<ButtonScaleAnimationSetting> m_Setting;

    Handle<Selectable> m_Selectable;
    Vector3 m_OriginLocalScale;
    bool m_IsPressed = false;
    Ptr<Tween> m_Tween;
};

} // namespace Velk
