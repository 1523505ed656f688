#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Velk {

/// A frame that opens by growing its width from 0 to a target's along a curve, and closes back to 0.
class UIPreferredSizeExpansionAnimationController : public Component {
public:
    void Show();
    void Hide();
    void HideImmediately() { ApplyRate(0); }
    /// The frame takes that share of the target's width, and its height.
    void ApplyRate(float rate);
    /// Puts the frame over the target, allowing for the frame's pivot.
    void AdjustFramePosition();

private:
    VELK_REFLECT(UIPreferredSizeExpansionAnimationController);
    Routine ShowRoutine();
    Routine HideRoutine();
    void ReadPreferredSize();

    Handle<RectTransform> m_TargetPreferredSizeUI;
    Handle<RectTransform> m_ExpansionUI;
    Curve m_OpenCurve = Curve::Linear(0, 0, 1, 1);
    float m_OpenDuration = 0.2f;
    Curve m_CloseCurve = Curve::Linear(0, 0, 1, 1);
    float m_CloseDuration = 0.2f;
    RoutineHandle m_Routine;
    Vector2 m_PreferredSize;
};

} // namespace Velk
