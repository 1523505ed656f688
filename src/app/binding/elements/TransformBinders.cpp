/*
 * Registers the binders that place, turn, space or activate objects, and holds the handlers of the
 * two that remember a state: the last rectangle seen, and the position to return to.
 */
#include "app/binding/elements/TransformBinders.h"

namespace Velk {

VELK_REGISTER(ActivateStringBinder) {
    VELK_FIELDS(m_value, m_inverse);
}

VELK_REGISTER(AnchoredPositionBidirectionalBinder) {}
VELK_REGISTER(GlobalPositionBinder) {}
VELK_REGISTER(GlobalRotationBinder) {}
VELK_REGISTER(LocalPositionBinder) {}
VELK_REGISTER(RectTransformRotateBinder) {}
VELK_REGISTER(OffScreenTransformBinder) {}
VELK_REGISTER(LayoutGroupSpacingBinder) {}

void AnchoredPositionBidirectionalBinder::AfterFrameStep() {
    const Rect rect = Element()->GetRect();
    // The exchange stores the new rectangle while comparing the old one, so each change is written
    // back once.
    if (std::exchange(m_LastRect, rect) != rect) {
        ApplyValue(Element()->AnchoredPosition());
    }
}

void OffScreenTransformBinder::OnAwake() {
    // Taken once, before any move, so that returning does not depend on where the object is by
    // then.
    m_OriginalX = GetTransform()->LocalPosition().x;
    m_OriginalY = GetTransform()->LocalPosition().y;
}

void OffScreenTransformBinder::OnValueChanged(const bool& isOffScreen) {
    // Read afresh at each change, so a depth set in the meantime survives both hiding and
    // returning.
    const float z = GetTransform()->LocalPosition().z;
    GetTransform()->SetLocalPosition(isOffScreen ? Vector3(OFF_SCREEN_POSITON_VALUE, OFF_SCREEN_POSITON_VALUE, z)
                                                 : Vector3(m_OriginalX, m_OriginalY, z));
}

} // namespace Velk
