/*
 * Queues device events as closures and applies them at the start of each frame to one shared state
 * that the getters expose. BeginFrame first clears what belonged to the last frame, then runs the
 * queue in order until an event returns false; that event and those behind it wait for the next
 * frame. This keeps quick sequences intact, since a button or touch that has already changed
 * refuses a second change. Mouse buttons and moves may also post touch events, which go through
 * the same queue.
 */
#include "engine/input/Input.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace Engine::Input {
namespace {

/// Far from the small numbers that fingers get.
constexpr int MOUSE_TOUCH_ID = 1000;
/// Before anything that reads the devices.
constexpr int HOOK_ORDER = -1000;
/// A stick must move this far to make its pad the current one, so that drift does not.
constexpr float DELIBERATE_AXIS = 0.5f;

/// Applies an event, or returns false to hold it and all later ones back until the next frame.
using Event = Func<bool()>;

struct State {
    std::vector<Event> events;
    Keyboard keyboard;
    Mouse mouse;
    std::vector<Touch> touches;
    std::vector<Gamepad> gamepads;
    // May name a pad that is gone; CurrentGamepad then falls back to another.
    int currentGamepad = 0;
    Action<int, bool> onGamepadConnection;
    std::optional<Rect> textEntryField;
    bool mouseActsAsTouch = true;
    bool mouseCaptured = false;
    /// The mouse as of the last event posted.
    Vector2 postedMousePosition;
    // Follows the events as they are posted, so it can run ahead of the touches, which change only
    // when the queue is applied.
    bool mouseIsTouching = false;
    Func<bool()> holdCondition;
    /// When the present hold began; none while the events flow.
    std::optional<double> heldSince;
} state;
const ProcessReset reset([] { state = {}; });

// For events that never refuse. They still wait when an earlier event in the queue does.
template <class F>
void PostAlways(F apply) {
    state.events.emplace_back([apply = std::move(apply)] {
        apply();
        return true;
    });
}

Gamepad* FindGamepad(int id) {
    const auto found = std::ranges::find(state.gamepads, id, &Gamepad::id);
    return found != state.gamepads.end() ? &*found : nullptr;
}

float& AxisOf(Gamepad& pad, GamepadAxis axis) {
    // The order must match the values of GamepadAxis: RightY is 3 and picks rightStick.y. A value
    // past the end makes at() throw.
    const std::array axes{&pad.leftStick.x,  &pad.leftStick.y, &pad.rightStick.x,
                          &pad.rightStick.y, &pad.leftTrigger, &pad.rightTrigger};
    return *axes.at(static_cast<std::size_t>(axis));
}

// Gives a touch at most one phase a frame. If Began, a real move and Ended are posted together,
// the first frame shows Began, the second Moved and the third Ended.
bool ApplyTouch(int id, TouchPhase phase, Vector2 position, double time) {
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    if (touch == state.touches.end()) {
        // Other phases of an unknown touch are dropped; returning true keeps them from blocking
        // the queue.
        if (phase == TouchPhase::Began)
            state.touches.push_back({id, phase, position, position, {}, time, time, id == MOUSE_TOUCH_ID});
        return true;
    }
    // A move to the same place is used up without spending the frame's phase.
    if (phase == TouchPhase::Moved && position == touch->position)
        return true;
    // Moves may merge within a frame: going from x 0 to 3 and then to 5 leaves one Moved with a
    // delta of 5.
    const bool movesOn = phase == TouchPhase::Moved && touch->phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !movesOn)
        return false;
    if (phase == TouchPhase::Began) {
        // The end of the last touch with this id was lost.
        touch->phase = TouchPhase::Canceled;
        // The Began stays queued. The next frame erases the cancelled touch, and the event then
        // starts a new one.
        return false;
    }
    touch->phase = phase;
    touch->delta += position - touch->position;
    touch->position = position;
    touch->time = time;
    return true;
}

void ForgetLastFrame() {
    state.keyboard.ForgetChanges();
    state.keyboard.strokes.clear();
    state.mouse.ForgetChanges();
    state.mouse.delta = state.mouse.scroll = {};
    for (Gamepad& pad : state.gamepads)
        pad.ForgetChanges();
    // Must come before the phases are reset, or touches that are over would turn Stationary and
    // never leave.
    std::erase_if(state.touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool IsHeld() {
    if (!state.holdCondition || !state.holdCondition()) {
        state.heldSince.reset();
        return false;
    }
    const double now = Clock::UnscaledTime();
    if (!state.heldSince)
        state.heldSince = now;
    // Once the limit is reached, heldSince is kept, so events go on flowing until the condition
    // turns false and a new hold can begin. A hold begun at 10.0 lets events through from 10.5.
    return now - *state.heldSince < HOLD_LIMIT_SECONDS;
}

void BeginFrame() {
    // Runs during a hold too, so that old presses and deltas are not reported again.
    ForgetLastFrame();
    if (IsHeld())
        return;
    std::size_t applied = 0;
    // A key pressed and released between two frames applies its press here; the release refuses,
    // stays queued and is tried again next frame.
    while (applied < state.events.size() && state.events[applied]())
        ++applied;
    state.events.erase(state.events.begin(), state.events.begin() + static_cast<std::ptrdiff_t>(applied));
}
const FrameHook hook(FramePhase::Begin, &BeginFrame, HOOK_ORDER);

void AnnounceGamepad(int id, bool connected) {
    RunLogged(nullptr, [&] { state.onGamepadConnection(id, connected); });
}

} // namespace

const Keyboard& GetKeyboard() {
    return state.keyboard;
}

const Mouse& GetMouse() {
    return state.mouse;
}

std::span<const Touch> Touches() {
    return state.touches;
}

std::span<const Gamepad> Gamepads() {
    return state.gamepads;
}

const Gamepad* CurrentGamepad() {
    const Gamepad* current = FindGamepad(state.currentGamepad);
    // When the current pad is gone, the one plugged in last stands in for it.
    return current || state.gamepads.empty() ? current : &state.gamepads.back();
}

Action<int, bool>& OnGamepadConnection() {
    return state.onGamepadConnection;
}

bool MouseActsAsTouch() {
    return state.mouseActsAsTouch;
}

void SetMouseActsAsTouch(bool enabled) {
    state.mouseActsAsTouch = enabled;
}

bool IsMouseCaptured() {
    return state.mouseCaptured;
}

void SetMouseCaptured(bool captured) {
    state.mouseCaptured = captured;
}

void HoldEventsWhile(Func<bool()> condition) {
    state.holdCondition = std::move(condition);
    // A new condition gets the full time limit, even if the previous one was holding.
    state.heldSince.reset();
}

void BeginTextEntry(const Rect& field) {
    state.textEntryField = field;
}

void EndTextEntry() {
    state.textEntryField.reset();
    state.keyboard.composition.clear();
}

const Rect* TextEntryField() {
    return state.textEntryField ? &*state.textEntryField : nullptr;
}

void PostKey(Key key, bool down) {
    state.events.emplace_back([=] { return state.keyboard.TrySet(key, down); });
    // The stroke is queued behind the key change, so when the change has to wait, the stroke waits
    // with it.
    if (down)
        PostKeyRepeat(key);
}

void PostKeyRepeat(Key key) {
    PostAlways([=] { state.keyboard.strokes.push_back({.key = key}); });
}

void PostText(std::string text) {
    PostAlways([text = std::move(text)] {
        // Committed text takes the place of what was being composed.
        state.keyboard.composition.clear();
        state.keyboard.strokes.push_back({.text = text});
    });
}

void PostComposition(std::string text) {
    PostAlways([text = std::move(text)] { state.keyboard.composition = text; });
}

void PostMouseMove(Vector2 position) {
    state.postedMousePosition = position;
    // The exchange yields the old position, so several moves in a frame add up to the whole
    // distance.
    PostAlways([=] { state.mouse.delta += position - std::exchange(state.mouse.position, position); });
    if (state.mouseIsTouching)
        PostTouch(MOUSE_TOUCH_ID, TouchPhase::Moved, position);
}

void PostMouseWarp(Vector2 position) {
    state.postedMousePosition = position;
    PostAlways([=] { state.mouse.position = position; });
    // A mouse that is touching takes its touch along, and the jump does count in the touch's
    // delta.
    if (state.mouseIsTouching)
        PostTouch(MOUSE_TOUCH_ID, TouchPhase::Moved, position);
}

void PostMouseDelta(Vector2 delta) {
    PostAlways([=] { state.mouse.delta += delta; });
}

void PostMouseButton(MouseButton button, bool down) {
    state.events.emplace_back([=] { return state.mouse.TrySet(button, down); });
    // Turning the mouse-as-touch setting off during a press does not strand the touch: the release
    // still finds mouseIsTouching set and posts Ended. The exchange runs for the left button
    // alone, so other buttons leave the touch as it is.
    const bool touching = down && state.mouseActsAsTouch;
    if (button == MouseButton::Left && std::exchange(state.mouseIsTouching, touching) != touching)
        PostTouch(MOUSE_TOUCH_ID, touching ? TouchPhase::Began : TouchPhase::Ended, state.postedMousePosition);
}

void PostMouseScroll(Vector2 notches) {
    PostAlways([=] { state.mouse.scroll += notches; });
}

void PostTouch(int id, TouchPhase phase, Vector2 position) {
    // The time is taken when the event is posted, so an event held back for some frames still
    // tells when it happened.
    state.events.emplace_back([=, time = Clock::RealTime()] { return ApplyTouch(id, phase, position, time); });
}

void PostGamepadConnected(int id, std::string name) {
    PostAlways([id, name = std::move(name)] {
        // A second report of a connected id is ignored and not announced.
        if (FindGamepad(id))
            return;
        state.gamepads.push_back({.id = id, .name = name});
        state.currentGamepad = id;
        AnnounceGamepad(id, true);
    });
}

void PostGamepadDisconnected(int id) {
    PostAlways([=] {
        if (std::erase_if(state.gamepads, [=](const Gamepad& pad) { return pad.id == id; }) > 0)
            AnnounceGamepad(id, false);
    });
}

void PostGamepadButton(int id, GamepadButton button, bool down) {
    state.events.emplace_back([=] {
        Gamepad* pad = FindGamepad(id);
        // Only a press makes the pad current; a release does not.
        if (pad && down)
            state.currentGamepad = id;
        // An event for an unknown pad counts as applied, as it would otherwise block the queue for
        // good.
        return !pad || pad->TrySet(button, down);
    });
}

void PostGamepadAxis(int id, GamepadAxis axis, float value) {
    PostAlways([=] {
        Gamepad* pad = FindGamepad(id);
        if (!pad)
            return;
        // The last value posted before the frame wins.
        AxisOf(*pad, axis) = value;
        if (std::abs(value) > DELIBERATE_AXIS)
            state.currentGamepad = id;
    });
}

} // namespace Engine::Input
