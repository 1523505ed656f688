/*
 * Draws a stick's deflection from one offset.
 */
#include "app/input/sticks/StickPicture.h"

namespace Velk {

void ShowStickDeflection(RectTransform& knob, RectTransform& indicator, Vector2 offset, float radius, bool isDragging) {
    constexpr float SCALE_AT_CENTER = 0.4f;
    knob.SetAnchoredPosition(Vector2::ClampMagnitude(offset, radius));
    // Grows with the square of the distance: at half the radius the scale is 0.4 + 0.6 * 0.25 =
    // 0.55. The radius must not be 0.
    knob.SetLocalScale(Vector3::One() * Math::Lerp(SCALE_AT_CENTER, 1, offset.SqrMagnitude() / (radius * radius)));
    indicator.GetSceneObject()->SetActive(isDragging);
    if (isDragging)
        indicator.SetLocalEulerAngles({0, 0, Vector2::SignedAngle(Vector2::Up(), offset)});
}

} // namespace Velk
