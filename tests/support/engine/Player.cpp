/*
 * Turns taps, drags, clicks, wheel turns and typing into posted device events, running frames in
 * between so that one step is read before the next. Targets are resolved to screen points through
 * their canvas, which is brought up to date first. Touch gestures are built from FingerDown,
 * FingerMove and FingerUp, which keep no state here: whoever puts a finger down lifts it again
 * with the same finger number.
 */
#include "support/engine/Player.h"

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace Testing {
namespace {

// How long Drag and MouseDrag hold still at the end point before they release; a shorter rest may
// leave motion that the release turns into a throw.
constexpr double REST_SECONDS = 0.8;

Handle<SceneObject> ObjectOver(const UITarget& target) {
    Canvas::UpdateAll();
    return EventSystem::Current()->RaycastTop(ScreenPointOf(target)).object;
}

// ADD_FAILURE records the failure without leaving the test, so Tap and LongTap still send their
// touch afterwards.
void ExpectReachable(const UITarget& target) {
    if (!IsReachable(target)) {
        const Handle<SceneObject> hit = ObjectOver(target);
        ADD_FAILURE() << "A finger on " << target.object->Path() << " lands on " << (hit ? hit->Path() : "nothing");
    }
}

void PostTouch(int finger, TouchPhase phase, Vector2 point) {
    Input::PostTouch(finger, phase, point);
    RunFrames();
}

// Presses at the start and takes even steps, the last of which lands on the end point because
// frame / frames is then 1. From x 0 to 10 in 5 frames, the moves go to 2, 4, 6, 8 and 10. The
// finger is left down for the caller to lift.
void Slide(Vector2 from, Vector2 to, int frames) {
    FingerDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        FingerMove(Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void SetKey(Key key, bool down) {
    // Key::None posts nothing and runs no frame, so PressKey without a modifier costs only the
    // key's own press and release.
    if (key != Key::None) {
        Input::PostKey(key, down);
        RunFrames();
    }
}

} // namespace

Vector2 ScreenPointOf(const UITarget& target, Vector2 fraction) {
    Canvas::UpdateAll();
    const Handle<RectTransform> rect = target.object->GetComponent<RectTransform>();
    const Handle<Canvas> canvas = Canvas::Nearest(target.object);
    // A target under no canvas is converted with a null camera.
    return rect->LocalToScreen(rect->GetRect().NormalizedToPoint(fraction), canvas ? canvas->EventCamera() : nullptr);
}

bool IsReachable(const UITarget& target) {
    const Handle<SceneObject> hit = ObjectOver(target);
    // Relies on IsChildOf holding for the object itself too, since a hit on the target has to
    // count.
    return hit && hit->IsChildOf(*target.object);
}

void FingerDown(Vector2 point, int finger) {
    Canvas::UpdateAll();
    PostTouch(finger, TouchPhase::Began, point);
}

void FingerMove(Vector2 point, int finger) {
    PostTouch(finger, TouchPhase::Moved, point);
}

void FingerUp(Vector2 point, int finger) {
    PostTouch(finger, TouchPhase::Ended, point);
}

void TapAt(Vector2 point) {
    FingerDown(point);
    FingerUp(point);
}

void Tap(const UITarget& target) {
    ExpectReachable(target);
    TapAt(ScreenPointOf(target));
}

void LongTap(const UITarget& target, double seconds) {
    ExpectReachable(target);
    const Vector2 point = ScreenPointOf(target);
    FingerDown(point);
    RunSeconds(seconds);
    FingerUp(point);
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Slide(from, to, frames);
    RunSeconds(REST_SECONDS);
    FingerUp(to);
}

void Flick(Vector2 from, Vector2 to, int frames) {
    Slide(from, to, frames);
    FingerUp(to);
}

void ClickAt(Vector2 point) {
    Canvas::UpdateAll();
    Input::PostMouseWarp(point);
    // The warp and the press are read together; the release gets a frame of its own, so the button
    // is seen held.
    for (const bool down : {true, false}) {
        Input::PostMouseButton(MouseButton::Left, down);
        RunFrames();
    }
}

void MouseDrag(Vector2 from, Vector2 to, int frames) {
    Canvas::UpdateAll();
    Input::PostMouseWarp(from);
    Input::PostMouseButton(MouseButton::Left, true);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PostMouseMove(Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    RunSeconds(REST_SECONDS);
    Input::PostMouseButton(MouseButton::Left, false);
    RunFrames();
}

void MoveMouseBy(Vector2 delta, int frames) {
    Canvas::UpdateAll();
    const Vector2 from = Input::GetMouse().position;
    // The motion handed out so far. With a delta of 10 over 5 frames, a captured mouse is sent 2
    // each time, the difference, while a free pointer is sent the absolute points 2, 4, 6, 8 and
    // 10 from its start.
    Vector2 moved;
    for (int frame = 1; frame <= frames; ++frame) {
        const Vector2 next = delta * (static_cast<float>(frame) / static_cast<float>(frames));
        // Asked anew for each frame, as a frame may capture or release the mouse midway.
        if (Input::IsMouseCaptured())
            Input::PostMouseDelta(next - moved);
        else
            Input::PostMouseMove(from + next);
        moved = next;
        RunFrames();
    }
}

void MoveMouseTo(Vector2 point, int frames) {
    MoveMouseBy(point - Input::GetMouse().position, frames);
}

void ClickMouse(MouseButton button) {
    for (const bool down : {true, false}) {
        Input::PostMouseButton(button, down);
        RunFrames();
    }
}

void TurnWheel(Vector2 point, float notches) {
    // Posted before the scroll and read in the same frame, so that the wheel turns with the
    // pointer already on the point.
    Input::PostMouseMove(point);
    Input::PostMouseScroll({0, notches});
    RunFrames();
}

// The modifier goes down first and comes up last, so it is held through both the press and the
// release of the key.
void PressKey(Key key, Key modifier) {
    SetKey(modifier, true);
    SetKey(key, true);
    SetKey(key, false);
    SetKey(modifier, false);
}

void Type(const std::string& text) {
    Input::PostText(text);
    RunFrames();
}

} // namespace Testing
