#pragma once

#include "engine/input/Devices.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

/// What a player does, posted as device events. Each call runs the frames that it needs. Points are screen pixels from
/// the bottom left, and the scene must have an event system.
namespace Testing {

/// A UI element, given as its object or as any component on it.
struct UITarget {
    UITarget(const Engine::Handle<Engine::SceneObject>& object) : object(object) {}
    template <std::derived_from<Engine::Component> T>
    UITarget(const Engine::Handle<T>& component) : object(component->GetSceneObject()) {}

    Engine::Handle<Engine::SceneObject> object;
};

/// A point of the element's rectangle, (0, 0) being its bottom left and (1, 1) its top right.
Engine::Vector2 ScreenPointOf(const UITarget& target, Engine::Vector2 fraction = {0.5f, 0.5f});
/// Whether a finger on the element's middle lands on it, or on something inside it.
bool IsReachable(const UITarget& target);

void FingerDown(Engine::Vector2 point, int finger = 0);
void FingerMove(Engine::Vector2 point, int finger = 0);
void FingerUp(Engine::Vector2 point, int finger = 0);

void TapAt(Engine::Vector2 point);
/// Fails the test, naming what is in the way, unless the element is reachable.
void Tap(const UITarget& target);
void LongTap(const UITarget& target, double seconds);
/// Moves evenly, then rests before lifting so that nothing is thrown.
void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
/// Lifts while still moving.
void Flick(Engine::Vector2 from, Engine::Vector2 to, int frames = 5);

/// The pointer is put on the point without a move, so that a mouse look does not turn by the jump from the last one.
void ClickAt(Engine::Vector2 point);
/// Drag's way with the left mouse button held; only the drag itself moves the mouse.
void MouseDrag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
/// The hand moves the mouse by so many pixels, y up, evenly over the frames: the pointer follows it, or a captured
/// mouse reports only the motion. The pointer is never put anywhere.
void MoveMouseBy(Engine::Vector2 delta, int frames = 5);
/// MoveMouseBy from where the pointer is to the point.
void MoveMouseTo(Engine::Vector2 point, int frames = 5);
/// Presses and releases the button where the pointer is.
void ClickMouse(Engine::MouseButton button);
/// Positive notches turn the wheel away from the player, which scrolls towards the top.
void TurnWheel(Engine::Vector2 point, float notches);

void PressKey(Engine::Key key, Engine::Key modifier = Engine::Key::None);
void Type(const std::string& text);

} // namespace Testing
