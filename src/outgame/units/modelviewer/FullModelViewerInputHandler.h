#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
struct Touch;
}

namespace Velk {

/// Turns the gestures over a full-screen model into camera steps: one finger, or two that do not pinch, turn it;
/// two fingers moving apart or together zoom it; the right stick turns it and the D-pad zooms it. On the desktop's
/// controls the mouse dragged with its left button turns it as a finger would, and the wheel zooms it.
class FullModelViewerInputHandler final : public Component, public IDragHandler, public IScrollHandler {
public:
    /// The stick turns the model by this many degrees a second at full tilt.
    static constexpr float STICK_DEGREES_PER_SECOND = 250;
    /// A held D-pad zooms by this much a frame.
    static constexpr float DPAD_ZOOM_STEP = 0.1f;
    /// A notch of the wheel turned away from the player zooms in by this much.
    static constexpr float WHEEL_ZOOM_STEP = 0.15f;

    /// Reads the touches of this frame, the first two of those that are on the screen.
    void TouchControl(std::span<const Touch> touches);
    void GamepadControl(Vector2 rightStick, bool dpadUp, bool dpadDown, float deltaTime);
    /// A mouse that acts as a finger is read with the touches, so only the desktop's mouse turns the model here.
    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    float m_SwipeSpeed = 0.75f;
    bool m_SwipeInverse = true;
    bool m_CanSwipeInMultiTouch = true;
    float m_PinchValueRate = 0.01f;
    float m_PinchDistanceMin = 5;

    /// The turn about the vertical axis and the elevation, in degrees, and 0.
    Action<Vector3> OnSwipeAction;
    /// Positive as the fingers move apart.
    Action<float> OnPinchAction;

private:
    VELK_REFLECT(FullModelViewerInputHandler);
    void UpdateStep() override;

    void Swipe(Vector2 delta);
    /// Raises the zoom and answers true when the fingers' distance changes enough.
    bool Pinch(const Touch& first, const Touch& second);
};

} // namespace Velk
