#pragma once

#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

class Camera;
class Raycaster;
class SceneObject;

struct RaycastResult {
    /// None when nothing was hit.
    Handle<SceneObject> object;
    Handle<Raycaster> raycaster;
    float distance = 0;
    /// The result's place in the list that it was added to.
    int index = 0;
    /// Greater is drawn later.
    int depth = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    Handle<Camera> EventCamera() const;
};

/// What every UI event carries.
struct UIEvent {
    virtual ~UIEvent() = default;
    /// A handler sets this to tell the sender that it has dealt with the event.
    bool used = false;
};

enum class PointerButton {
    Left = 0,
    Right = 1,
    Middle = 2
};

/// The state of one finger or mouse button, kept from event to event. Positions are screen pixels from the bottom left.
struct PointerEvent : UIEvent {
    /// The left mouse button's id; the right and the middle one follow downward. A finger has its touch's id.
    static constexpr int MOUSE_ID = -1;
    /// How far one notch of the wheel scrolls.
    static constexpr float SCROLL_PER_NOTCH = 10;

    /// The camera through which the pressed object, or the one now under the pointer, is seen. None on a screen canvas.
    Handle<Camera> PressCamera() const { return pressRaycast.EventCamera(); }
    Handle<Camera> EnterCamera() const { return currentRaycast.EventCamera(); }

    int pointerId = MOUSE_ID;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    /// The wheel's turn of this frame, `SCROLL_PER_NOTCH` a notch.
    Vector2 scrollDelta;
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;

    /// The hit at the press, and the objects up its hierarchy that took the press, and will take the click and the
    /// drag.
    Handle<SceneObject> rawPressedObject;
    Handle<SceneObject> pressedObject;
    Handle<SceneObject> clickObject;
    Handle<SceneObject> dragObject;
    /// The object under the pointer and its ancestors, innermost first.
    std::vector<Handle<SceneObject>> hovered;

    int clickCount = 0;
    /// Unscaled seconds at the last press.
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler of the potential drag clears this to start dragging at the first movement.
    bool useDragThreshold = true;
};

} // namespace Engine
