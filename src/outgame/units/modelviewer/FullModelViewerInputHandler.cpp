/*
 * Turns touch, mouse, wheel and gamepad input into two actions, a swipe vector and a signed pinch
 * amount, for whoever subscribes. UpdateStep polls touches and the gamepad, while drags and
 * scrolls arrive as pointer events. Touch and mouse drags share the configured swipe speed and
 * inversion; the stick, D-pad and wheel use their own constants.
 */
#include "outgame/units/modelviewer/FullModelViewerInputHandler.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "engine/core/Clock.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/ui/events/PointerEvent.h"

namespace Velk {

VELK_REGISTER(FullModelViewerInputHandler) {
    VELK_FIELDS(m_SwipeSpeed, m_SwipeInverse, m_CanSwipeInMultiTouch, m_PinchValueRate, m_PinchDistanceMin);
}

void FullModelViewerInputHandler::UpdateStep() {
    TouchControl(Input::Touches());
    // Touches are handled before this check, so they work even without a valid input manager.
    if (!InputManager::IsValid())
        return;
    const OutGameUIActions& actions = InputManager::I()->OutGameUI();
    GamepadControl(actions.RightStick()->ReadValue(), actions.DPadUp()->IsPressed(), actions.DPadDown()->IsPressed(),
                   Clock::DeltaTime());
}

void FullModelViewerInputHandler::TouchControl(std::span<const Touch> touches) {
    std::array<const Touch*, 2> first{};
    int count = 0;
    for (const Touch& touch : touches) {
        if (touch.IsOver() || touch.phase == TouchPhase::None)
            continue;
        // Only the first two live touches are kept, so with three fingers down the third is
        // ignored.
        if (count < 2)
            first[static_cast<std::size_t>(count)] = &touch;
        ++count;
    }
    if (count == 0)
        return;
    if (count == 1) {
        if (first[0]->phase == TouchPhase::Moved)
            Swipe(first[0]->delta);
        return;
    }
    const Touch& a = *first[0];
    const Touch& b = *first[1];
    const bool aMoved = a.phase == TouchPhase::Moved;
    const bool bMoved = b.phase == TouchPhase::Moved;
    const bool aStill = a.phase == TouchPhase::Stationary;
    const bool bStill = b.phase == TouchPhase::Stationary;
    // A pair in which either touch is in another phase, such as just begun, does nothing this
    // step.
    if (aStill && bMoved) {
        if (!Pinch(a, b) && m_CanSwipeInMultiTouch)
            Swipe(b.delta);
    } else if (aMoved && bStill) {
        if (!Pinch(a, b) && m_CanSwipeInMultiTouch)
            Swipe(a.delta);
    } else if (aMoved && bMoved) {
        if (!Pinch(a, b) && m_CanSwipeInMultiTouch)
            Swipe(a.delta + b.delta);
    }
}

void FullModelViewerInputHandler::GamepadControl(Vector2 rightStick, bool dpadUp, bool dpadDown, float deltaTime) {
    const float step = -STICK_DEGREES_PER_SECOND * deltaTime;
    // Invoked on each call, with a zero vector when the stick is centred.
    OnSwipeAction.Invoke(Vector3(rightStick.x * step, rightStick.y * step, 0));
    if (dpadUp)
        OnPinchAction.Invoke(DPAD_ZOOM_STEP);
    else if (dpadDown)
        OnPinchAction.Invoke(-DPAD_ZOOM_STEP);
}

void FullModelViewerInputHandler::OnDrag(PointerEvent& event) {
    // When the mouse acts as a touch its movement is left to TouchControl, or one drag could swipe
    // twice.
    if (event.pointerId == PointerEvent::MOUSE_ID && event.button == PointerButton::Left && !Input::MouseActsAsTouch())
        Swipe(event.delta);
}

void FullModelViewerInputHandler::OnScroll(PointerEvent& event) {
    if (event.scrollDelta.y != 0)
        OnPinchAction.Invoke(event.scrollDelta.y / PointerEvent::SCROLL_PER_NOTCH * WHEEL_ZOOM_STEP);
}

void FullModelViewerInputHandler::Swipe(Vector2 delta) {
    const float sign = m_SwipeInverse ? -1.0f : 1.0f;
    OnSwipeAction.Invoke(Vector3(delta.x * m_SwipeSpeed * sign, delta.y * m_SwipeSpeed * sign, 0));
}

bool FullModelViewerInputHandler::Pinch(const Touch& first, const Touch& second) {
    const float before = Vector2::Distance(first.position, second.position);
    const float after = Vector2::Distance(first.position + first.delta, second.position + second.delta);
    const float change = after - before;
    // A change below the minimum returns false, which lets TouchControl swipe instead. Touches at
    // x 100 and 300, the second moving by 20, go from 200 to 220 apart: a change of 20, positive
    // because they spread.
    if (std::abs(change) < m_PinchDistanceMin)
        return false;
    OnPinchAction.Invoke(change * m_PinchValueRate);
    return true;
}

} // namespace Velk
