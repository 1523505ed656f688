#include "journeys/runner/Steps.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/input/pointer/DesktopInputDeviceDetector.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "combat/status/CharacterStatus.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "devserver/Json.h"
#include "devserver/Server.h"
#include "devserver/ServerClock.h"
#include "devserver/Store.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/JsonSerializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "engine/core/storage/Files.h"
#include "engine/http/HttpTransfer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/window/Platform.h"
#include "engine/window/Screen.h"
#include "episode/EpisodeManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/ErrorType.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/gacha/GachaConfirmScene.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundResourceManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/TestServer.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <thread>

namespace Journeys {

using namespace Engine;
using namespace Testing;
using namespace Velk;

namespace {

constexpr double SHOT_SETTLE_SECONDS = 0.5;
/// What "camera face" looks at, and how narrowly the camera of "camera face" and "camera front" sees.
constexpr const char* FACE_NODE = "j_head";
constexpr float FACE_FIELD_OF_VIEW = 30;

std::optional<Pad> pad;
const ProcessReset reset([] { pad.reset(); });

using Action = void (*)(Host&, const Step&);
const std::map<std::string, Action, std::less<>>& Actions();

[[noreturn]] void Fail(const std::string& message) {
    throw JourneyError(message);
}

double NumberOf(const Step& step, std::size_t index, std::string_view what) {
    const std::string& word = step.Word(index, what);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size())
        Fail("\"" + word + "\" is not a number of " + std::string(what));
    return number;
}

// What a step points at: "text "Label"" or "object Path/End".

struct Target {
    bool isText = false;
    std::string name;

    std::string ToString() const { return isText ? "the text \"" + name + "\"" : "the object " + name; }
};

Target TargetOf(const Step& step, std::size_t index) {
    const std::string& kind = step.Word(index, "text or object");
    if (kind != "text" && kind != "object")
        Fail("\"" + kind + "\" is neither text nor object");
    return {.isText = kind == "text", .name = step.Word(index + 1, kind == "text" ? "the text" : "the path")};
}

/// "PATH[N]": the Nth object in view whose path ends with PATH, counted from 1 in the order of the hierarchy.
std::optional<std::pair<std::string, std::size_t>> NumberedPath(const std::string& name) {
    const std::size_t open = name.rfind('[');
    if (open == std::string::npos || name.back() != ']' || open + 2 >= name.size())
        return std::nullopt;
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::size_t number = std::stoul(digits);
    return number > 0 ? std::optional(std::pair(name.substr(0, open), number)) : std::nullopt;
}

/// The first active scene object by that full path, as World::Find takes it, that a player could see: a control that a
/// screen has faded out is not there, wherever it stands in the world, though another of that path may be.
Handle<SceneObject> FindInViewInWorld(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot);
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    const std::function<Handle<SceneObject>(const SceneObject&)> search =
        [&](const SceneObject& object) -> Handle<SceneObject> {
        if (!object.IsActiveInHierarchy())
            return nullptr;
        if (object.Name() == name && !(fromRoot && object.Parent())) {
            const Handle<SceneObject> found = object.Find(rest);
            if (found && found->IsActiveInHierarchy() && IsInView(*found))
                return found;
        }
        for (const Ptr<SceneObject>& child : object.Children()) {
            if (const Handle<SceneObject> found = search(*child))
                return found;
        }
        return nullptr;
    };
    for (const Handle<SceneObject>& root : World::Roots()) {
        if (const Handle<SceneObject> found = search(*root))
            return found;
    }
    return nullptr;
}

Handle<SceneObject> Find(const Target& target) {
    if (target.isText) {
        const Handle<Text> label = FindUIText(target.name);
        return label ? label->GetSceneObject() : nullptr;
    }
    if (const auto numbered = NumberedPath(target.name)) {
        const std::vector<Handle<SceneObject>> found = FindAllUI(numbered->first);
        return numbered->second <= found.size() ? found[numbered->second - 1] : nullptr;
    }
    if (Handle<SceneObject> object = FindUI(target.name))
        return object;
    return FindInViewInWorld(target.name);
}

Handle<SceneObject> ObjectUnder(Vector2 point) {
    Canvas::UpdateAll();
    const Handle<EventSystem> events = EventSystem::Current();
    return events ? events->RaycastTop(point).object : nullptr;
}

/// A finger on a label reaches it when it lands on the label or on what holds it, such as its button, and that
/// control takes taps: a screen may switch its buttons on a moment after they show.
bool IsReachable(const Target& target, const Handle<SceneObject>& object) {
    const Handle<SceneObject> hit = ObjectUnder(ScreenPointOf(object));
    if (!hit || !(hit->IsChildOf(*object) || (target.isText && object->IsChildOf(*hit))))
        return false;
    const Handle<Selectable> control = hit->GetComponentInParent<Selectable>();
    return !control || control->IsInteractable();
}

double WithinSeconds(const Step& step, std::size_t index) {
    if (step.Count() <= index)
        return DEFAULT_WAIT_SECONDS;
    if (step.words[index] != "within")
        Fail("\"" + step.words[index] + "\" where \"within\" would go");
    return NumberOf(step, index + 1, "seconds");
}

/// How long in real time a request sent in the last frame is given to be answered before the next frame runs.
constexpr std::chrono::seconds ANSWER_HOLD(2);
std::size_t heldUpTo = 0;

/// A quick answer thus always comes in at the frame after its request, so that the same journey plays out the same
/// way however busy the machine is; a slower one (a stopped or delayed server) lets the frames go on, at real pace.
void HoldForNewAnswers() {
    const std::size_t sent = HttpTransfer::SentCount();
    if (sent == heldUpTo)
        return;
    heldUpTo = sent;
    const auto end = std::chrono::steady_clock::now() + ANSWER_HOLD;
    while (HttpTransfer::RunningCount() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// Runs the client's frames until the condition holds; false when the time is up first. While the server works on an
/// answer, virtual time keeps to real time, so that no request times out unanswered.
bool RunUntil(Host& host, const std::function<bool()>& condition, double seconds) {
    return RunUntilWithNetwork(condition, seconds, [&] {
        HoldForNewAnswers();
        if (!host.RunFrame())
            throw JourneyError("the client quit");
        if (::testing::Test::HasFailure())
            throw JourneyError("the log had an error");
        return true;
    });
}

/// The screen's fade is part of a transition: a screen on top is not up while it still fades in from black.
bool IsFading() {
    if (!UIManager::IsValid())
        return false;
    const Handle<UIFade>& fade = UIManager::I()->Fade();
    return fade && fade->IsFadeImage() && fade->FadeAlpha() > 0;
}

bool IsSceneUp(const std::string& name) {
    const auto manager = SceneManagement::GameSceneManagerBase::I();
    if (manager && !manager->IsBusy() && !IsFading() && TopSceneName() == name)
        return true;
    return static_cast<bool>(Scene::Find(name));
}

Handle<SceneObject> WaitForReachable(Host& host, const Target& target) {
    Handle<SceneObject> found;
    const bool isReached = RunUntil(
        host,
        [&] {
            found = Find(target);
            return found && IsReachable(target, found);
        },
        DEFAULT_WAIT_SECONDS);
    if (isReached)
        return found;
    if (!found)
        throw JourneyError("cannot find " + target.ToString());
    const Handle<SceneObject> hit = ObjectUnder(ScreenPointOf(found));
    const Handle<Selectable> control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    throw JourneyError("a finger on " + target.ToString() + " (" + found->Path() + ") lands on " +
                       (hit ? hit->Path() : std::string("nothing")) +
                       (control && !control->IsInteractable() ? ", which takes no taps" : ""));
}

/// The enemies in play: active and not dead.
std::vector<Handle<Character>> LiveEnemies() {
    std::vector<Handle<Character>> enemies;
    if (!CharacterManager::IsValid())
        return enemies;
    for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList()) {
        if (character && character->GroupType() == CharacterGroup::Enemy && !character->IsDead() &&
            character->GetSceneObject()->IsActiveInHierarchy())
            enemies.push_back(character);
    }
    return enemies;
}

/// The companions out beside their units: active, between their summons and their vanishing.
std::size_t CompanionsOut() {
    if (!CharacterManager::IsValid())
        return 0;
    return static_cast<std::size_t>(
        std::ranges::count_if(CharacterManager::I()->GetCharacterList(), [](const Handle<Character>& character) {
            return character && character->GetSceneObject()->IsActiveInHierarchy() &&
                   character->GetSceneObject()->GetComponent<OptionMonsterController>();
        }));
}

/// The unit that the player controls, or none between maps.
Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

/// "grounded": standing on ground that it may stand on; "airborne": off the ground; "sliding": on ground steeper than
/// its slope limit; "falling": playing its fall motion.
std::function<bool()> PlayerStateOf(const Step& step, std::size_t index) {
    const std::string& state = step.Word(index, "grounded, airborne, sliding or falling");
    const auto physics = [] {
        const Handle<Character> player = CurrentPlayer();
        return player ? player->Physics() : nullptr;
    };
    if (state == "grounded")
        return [physics] { return physics() && physics()->IsGrounded && !physics()->IsSlideSlope(); };
    if (state == "airborne")
        return [physics] { return physics() && !physics()->IsGrounded; };
    if (state == "sliding")
        return [physics] { return physics() && physics()->IsSlideSlope(); };
    if (state == "falling")
        return [] { return CurrentPlayer() && CurrentPlayer()->CurrentSequenceType() == MotionKey::Fall; };
    Fail("\"" + state + "\" is not grounded, airborne, sliding or falling");
}

// The steps, by verb.

void Wait(Host& host, const Step& step) {
    const std::string& kind = step.Word(1, "what to wait for");
    if (kind == "seconds") {
        const double end = Clock::UnscaledTime() + NumberOf(step, 2, "seconds");
        RunUntil(host, [] { return false; }, end - Clock::UnscaledTime());
        return;
    }
    if (kind == "quit") {
        const double end = Clock::UnscaledTime() + WithinSeconds(step, 2);
        while (host.RunFrame()) {
            if (Clock::UnscaledTime() >= end)
                throw JourneyError("the client is still running");
        }
        return;
    }
    std::function<bool()> condition;
    std::size_t next = 3;
    if (kind == "scene") {
        condition = [name = step.Word(2, "the scene")] { return IsSceneUp(name); };
    } else if (kind == "enemies") {
        const double count = NumberOf(step, 2, "enemies");
        condition = [count] { return static_cast<double>(LiveEnemies().size()) == count; };
    } else if (kind == "companions") {
        const double count = NumberOf(step, 2, "companions");
        condition = [count] { return static_cast<double>(CompanionsOut()) == count; };
    } else if (kind == "no") {
        condition = [target = TargetOf(step, 2)] { return !Find(target); };
        next = 4;
    } else if (kind == "player") {
        condition = PlayerStateOf(step, 2);
    } else {
        condition = [target = TargetOf(step, 1)] { return static_cast<bool>(Find(target)); };
    }
    if (!RunUntil(host, condition, WithinSeconds(step, next)))
        throw JourneyError("the time is up");
}

/// Where "tap screen" lands: on the right half of the view, where play takes taps for actions (the left half holds
/// the stick), above the player and clear of the skill buttons and the menus.
Vector2 ScreenMiddle() {
    return {Screen::Width() * 0.7f, Screen::Height() * 0.6f};
}

/// Lets the seconds pass; the time is the step's, so nothing it waits for can end it early.
void Hold(Host& host, double seconds) {
    RunUntil(host, [] { return false; }, seconds);
}

/// How many frames the hand takes to move the mouse onto a target.
constexpr int MOUSE_MOVE_FRAMES = 8;
/// How long a drag rests before it lets go, so that nothing is thrown.
constexpr double DRAG_REST_SECONDS = 0.8;

/// A captured pointer stands still: the hand that moves the mouse only looks about, and would click elsewhere.
void MoveMouseOnto(Vector2 point) {
    if (Platform::IsCursorCaptured())
        throw JourneyError("the cursor is captured for play, where a click lands anywhere: tap screen");
    MoveMouseTo(point, MOUSE_MOVE_FRAMES);
}

/// Whether the step ends in "quick": its press and release reach the window between the same two frames, as a quick
/// click, a touch pad's tap or a quick key gives them.
bool IsQuick(const Step& step, std::size_t plainCount) {
    return step.Count() == plainCount + 1 && step.words.back() == "quick";
}

/// Posts a press and its release at once, and lets the frames that take them in pass.
void PressAndRelease(Host& host, const std::function<void(bool)>& post) {
    post(true);
    post(false);
    host.RunFrame();
    host.RunFrame();
}

/// A quick tap waits only for its target to show, and not for it to take taps: the player who clicks the moment a
/// dialog appears.
Vector2 QuickTapPoint(Host& host, const Target& target) {
    Handle<SceneObject> found;
    if (!RunUntil(host, [&] { return static_cast<bool>(found = Find(target)); }, DEFAULT_WAIT_SECONDS))
        throw JourneyError("cannot find " + target.ToString());
    return ScreenPointOf(found);
}

/// On the desktop's own controls the hand moves the mouse there, and a captured one not at all; "tap screen" clicks
/// where the pointer is, which in captured play is anywhere.
void TapStep(Host& host, const Step& step) {
    const bool atScreen = step.words[1] == "screen";
    const bool quick = IsQuick(step, atScreen ? 2 : 3);
    if (step.Count() != (atScreen ? 2u : 3u) + (quick ? 1 : 0))
        Fail("write it as: tap screen | text \"TEXT\" | object PATH, then optionally: quick");
    const Vector2 point = atScreen ? ScreenMiddle()
                          : quick  ? QuickTapPoint(host, TargetOf(step, 1))
                                   : ScreenPointOf(WaitForReachable(host, TargetOf(step, 1)));
    switch (host.GetPointer()) {
    case Host::Pointer::Touch:
        if (quick)
            return PressAndRelease(
                host, [&](bool down) { Input::PostTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, point); });
        return TapAt(point);
    case Host::Pointer::Mouse:
        if (quick) {
            Input::PostMouseWarp(point);
            return PressAndRelease(host, [](bool down) { Input::PostMouseButton(MouseButton::Left, down); });
        }
        return ClickAt(point);
    case Host::Pointer::KeyboardMouse:
        if (!atScreen)
            MoveMouseOnto(point);
        if (quick)
            return PressAndRelease(host, [](bool down) { Input::PostMouseButton(MouseButton::Left, down); });
        return ClickMouse(MouseButton::Left);
    }
}

void DragStep(Host& host, const Step& step) {
    const Vector2 from = ScreenPointOf(WaitForReachable(host, TargetOf(step, 1)));
    const Vector2 by(static_cast<float>(NumberOf(step, 3, "pixels across")),
                     static_cast<float>(NumberOf(step, 4, "pixels up")));
    switch (host.GetPointer()) {
    case Host::Pointer::Touch:
        return Drag(from, from + by);
    case Host::Pointer::Mouse:
        return MouseDrag(from, from + by);
    case Host::Pointer::KeyboardMouse:
        MoveMouseOnto(from);
        Input::PostMouseButton(MouseButton::Left, true);
        host.RunFrame();
        MoveMouseBy(by, MOUSE_MOVE_FRAMES);
        Hold(host, DRAG_REST_SECONDS);
        Input::PostMouseButton(MouseButton::Left, false);
        host.RunFrame();
    }
}

/// "mouse move DX DY": the hand moves the mouse by so many pixels, y up; in captured play it looks about.
void MouseStep(Host& host, const Step& step) {
    if (host.GetPointer() != Host::Pointer::KeyboardMouse)
        Fail("the mouse moves by the hand only after \"pointer keyboard-mouse\"");
    if (step.Word(1, "move") != "move")
        Fail("write it as: mouse move DX DY");
    const Vector2 by(static_cast<float>(NumberOf(step, 2, "pixels across")),
                     static_cast<float>(NumberOf(step, 3, "pixels up")));
    MoveMouseBy(by, MOUSE_MOVE_FRAMES);
}

/// "click left", "click middle", "click right": the button, where the pointer is.
void ClickStep(Host& host, const Step& step) {
    static const std::map<std::string, MouseButton, std::less<>> buttons = {
        {"left", MouseButton::Left}, {"middle", MouseButton::Middle}, {"right", MouseButton::Right}};
    const auto button = buttons.find(step.Word(1, "the button"));
    if (button == buttons.end())
        Fail("write it as: click left | click middle | click right");
    if (host.GetPointer() != Host::Pointer::KeyboardMouse)
        Fail("clicks where the pointer is come only after \"pointer keyboard-mouse\"");
    if (IsQuick(step, 2))
        return PressAndRelease(host, [&](bool down) { Input::PostMouseButton(button->second, down); });
    ClickMouse(button->second);
}

/// A finger swipes quickly from where "tap screen" lands, or from its mirror on the left half.
void FlickStep(Host&, const Step& step) {
    const std::string& side = step.Word(1, "the half");
    if (side != "left" && side != "right")
        Fail("write it as: flick left|right DX DY");
    Vector2 from = ScreenMiddle();
    if (side == "left")
        from.x = Screen::Width() - from.x;
    const Vector2 by(static_cast<float>(NumberOf(step, 2, "pixels across")),
                     static_cast<float>(NumberOf(step, 3, "pixels up")));
    Flick(from, from + by);
}

void PointerStep(Host& host, const Step& step) {
    static const std::map<std::string, Host::Pointer, std::less<>> pointers = {
        {"touch", Host::Pointer::Touch},
        {"mouse", Host::Pointer::Mouse},
        {"keyboard-mouse", Host::Pointer::KeyboardMouse},
    };
    const auto pointer = pointers.find(step.words[1]);
    if (pointer == pointers.end())
        Fail("the pointer is touch, mouse or keyboard-mouse");
    host.SetPointer(pointer->second);
    // A client that runs changes its controls at once.
    const Handle<InputManager> input = InputManager::I();
    if (const auto detector = input ? input->DeviceDetector().As<DesktopInputDeviceDetector>() : nullptr)
        detector->SetTouchOnly(host.IsTouchOnly());
}

void WindowStep(Host& host, const Step& step) {
    const double width = NumberOf(step, 1, "pixels wide");
    const double height = NumberOf(step, 2, "pixels high");
    if (width < 1 || height < 1 || width != std::floor(width) || height != std::floor(height))
        Fail("a window is a whole number of pixels wide and high");
    host.ResizeWindow(static_cast<int>(width), static_cast<int>(height));
    // The canvases and the safe area follow in the next frame, as after a resize by the player.
    host.RunFrame();
}

Key KeyNamed(std::string_view name) {
    static const std::map<std::string, Key, std::less<>> keys = [] {
        std::map<std::string, Key, std::less<>> named = {
            {"Enter", Key::Enter},       {"Escape", Key::Escape},    {"Backspace", Key::Backspace},
            {"Tab", Key::Tab},           {"Space", Key::Space},      {"Delete", Key::Delete},
            {"Home", Key::Home},         {"End", Key::End},          {"PageUp", Key::PageUp},
            {"PageDown", Key::PageDown}, {"Up", Key::UpArrow},       {"Down", Key::DownArrow},
            {"Left", Key::LeftArrow},    {"Right", Key::RightArrow}, {"Ctrl", Key::LeftCtrl},
            {"Shift", Key::LeftShift},   {"Alt", Key::LeftAlt},      {"Meta", Key::LeftMeta},
        };
        for (int letter = 0; letter < 26; ++letter)
            named[std::string(1, static_cast<char>('A' + letter))] = static_cast<Key>(ToNumber(Key::A) + letter);
        for (int digit = 1; digit <= 9; ++digit)
            named[std::to_string(digit)] = static_cast<Key>(ToNumber(Key::Digit1) + digit - 1);
        named["0"] = Key::Digit0;
        for (int number = 1; number <= 12; ++number)
            named["F" + std::to_string(number)] = static_cast<Key>(ToNumber(Key::F1) + number - 1);
        return named;
    }();
    const auto found = keys.find(name);
    if (found == keys.end())
        Fail("there is no key \"" + std::string(name) + "\"");
    return found->second;
}

void PressStep(Host& host, const Step& step) {
    const std::string& keys = step.Word(1, "the key");
    const std::size_t plus = keys.find('+');
    if (step.Count() == 3 && !IsQuick(step, 2))
        Fail("write it as: press KEY, then optionally: quick");
    if (IsQuick(step, 2) && plus == std::string::npos)
        return PressAndRelease(host, [key = KeyNamed(keys)](bool down) { Input::PostKey(key, down); });
    if (IsQuick(step, 2))
        Fail("a quick press is of one key");
    if (plus == std::string::npos || plus + 1 == keys.size())
        PressKey(KeyNamed(keys));
    else
        PressKey(KeyNamed(std::string_view(keys).substr(plus + 1)), KeyNamed(keys.substr(0, plus)));
}

/// How near the pad's cursor must come to a target's middle. The stick tilts the furthest, past the point where a pad
/// counts as used, while the cursor is far, and less as it comes near, so as not to overshoot.
constexpr float CURSOR_REACH = 12;
constexpr float CURSOR_TILT = 0.6f;
constexpr float CURSOR_LEAST_TILT = 0.15f;
constexpr float CURSOR_SLOWING_PIXELS = 50;

/// "pad to TARGET": the left stick steers the menus' cursor onto the target's middle, and lets go. The tilt itself
/// makes the pad the device, and so shows the cursor.
void SteerCursor(Host& host, const Step& step) {
    if (!pad)
        pad.emplace();
    const Target target = TargetOf(step, 2);
    const Vector2 goal = ScreenPointOf(WaitForReachable(host, target));
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    const Handle<UIPadInput> cursor = controller ? controller->GetUIPadInput() : nullptr;
    const Handle<SceneObject> mark = cursor ? cursor->GetSceneObject()->Find("Bounds/Cursor") : nullptr;
    if (!mark)
        throw JourneyError("the menus have no pad cursor");
    float left = 0;
    const bool arrived = RunUntil(
        host,
        [&] {
            const Vector2 offset = goal - ScreenPointOf(mark);
            left = offset.Magnitude();
            const bool isThere = left < CURSOR_REACH && mark->IsActiveInHierarchy();
            const float tilt = mark->IsActiveInHierarchy()
                                   ? std::clamp(left / CURSOR_SLOWING_PIXELS, CURSOR_LEAST_TILT, CURSOR_TILT)
                                   : CURSOR_TILT;
            // A cursor that is not shown yet may stand on the target already: any tilt shows it.
            const Vector2 way = left > 1 ? offset.Normalized() : Vector2::Right();
            pad->LeftStick(isThere ? Vector2::Zero() : way * tilt);
            return isThere;
        },
        DEFAULT_WAIT_SECONDS);
    pad->LeftStick({});
    if (!mark->IsActiveInHierarchy())
        throw JourneyError("the menus show no pad cursor");
    if (!arrived)
        throw JourneyError("the pad cursor never came onto " + target.ToString() + ": " + std::to_string(left) +
                           " pixels away");
}

void PadStep(Host& host, const Step& step) {
    if (step.Word(1, "the button") == "to")
        return SteerCursor(host, step);
    static const std::map<std::string, GamepadButton, std::less<>> buttons = {
        {"South", GamepadButton::South},
        {"East", GamepadButton::East},
        {"West", GamepadButton::West},
        {"North", GamepadButton::North},
        {"Select", GamepadButton::Select},
        {"Home", GamepadButton::Home},
        {"Start", GamepadButton::Start},
        {"LeftStick", GamepadButton::LeftStick},
        {"RightStick", GamepadButton::RightStick},
        {"LeftShoulder", GamepadButton::LeftShoulder},
        {"RightShoulder", GamepadButton::RightShoulder},
        {"DpadUp", GamepadButton::DpadUp},
        {"DpadDown", GamepadButton::DpadDown},
        {"DpadLeft", GamepadButton::DpadLeft},
        {"DpadRight", GamepadButton::DpadRight},
    };
    const auto button = buttons.find(step.Word(1, "the button"));
    if (button == buttons.end())
        Fail("there is no pad button \"" + step.words[1] + "\"");
    if (!pad)
        pad.emplace();
    pad->Press(button->second);
}

/// The parameter of a scene of that class with the fields that the JSON object names; it fails naming a field that the
/// parameter lacks, and a scene that takes no parameter.
Value SceneParameter(const TypeInfo& scene, std::string_view text) {
    // A scene's constructor only sets defaults, so one made and let go tells its parameter's class.
    const TypeInfo& type = scene.Create().Cast<SceneManagement::GameScene>()->GetParamType();
    if (type == TypeOf<Value>())
        Fail(scene.Name() + " takes no parameter");
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject())
        Fail("the parameter of " + scene.Name() + " is written as a JSON object, not " + std::string(text));
    try {
        if (type.Kind() == TypeKind::Class) {
            const Ptr<Object> param = type.Create();
            ReadJson(*json, *param);
            return Value(param);
        }
        Value param = Value::DefaultOf(type);
        Engine::Detail::ReadJson(*json, type, param.Data(), UnknownFields::Reject);
        return param;
    } catch (const std::exception& error) {
        Fail("the parameter of " + scene.Name() + ", " + type.Name() + ": " + error.what());
    }
}

void PlayStep(Host& host, const Step& step) {
    if (step.words[1] != "episode")
        Fail("only an episode plays: play episode NAME");
    if (!EpisodeManager::IsValid())
        throw JourneyError("no episode can play before the in-game scene is up");
    if (step.Count() == 3) {
        EpisodeManager::I()->PlayEpisode(step.words[2], false, {});
    } else if (step.Count() == 4 && step.words[3] == "tips") {
        // Between loading displays, as a check point asks for its episode.
        const EpisodeTransitionParam tips{EpisodeTransitionType::Tips, EpisodeTransitionType::Tips};
        EpisodeManager::I()->StartRoutine(EpisodeManager::I()->PlayEpisode(step.words[2], tips, {}, {}));
    } else {
        Fail("play episode NAME, or play episode NAME tips");
    }
    host.RunFrame();
}

void OpenStep(Host& host, const Step& step) {
    const TypeInfo* type = TypeRegistry::Find(step.Word(1, "the scene"));
    if (!type || !type->IsA(TypeOf<SceneManagement::GameScene>()))
        Fail("there is no scene \"" + step.words[1] + "\"");
    const auto manager = AppGameSceneManager::I();
    if (!manager)
        throw JourneyError("the client has no scene stack yet");
    manager->Push(*type, step.Count() > 2 ? SceneParameter(*type, step.Rest(2, "the parameter")) : Value());
    host.RunFrame();
}

/// A scene event sent down the stack. The gacha's presentation events carry the last draw that the server answered,
/// as nothing in the client raises them.
void DispatchStep(Host& host, const Step& step) {
    const std::string& event = step.Word(1, "the event");
    const auto manager = AppGameSceneManager::I();
    if (!manager)
        throw JourneyError("the client has no scene stack yet");
    Value value;
    if (event == GameCommonScene::PLAY_GACHA || event == GameCommonScene::EMISSION_GACHA) {
        const Ptr<Object> draw = GachaLot::LastDraw();
        if (!draw)
            Fail("no draw has been answered yet to present");
        value = Value(draw);
    }
    if (!manager->Dispatch(event, value))
        Fail("no screen took \"" + event + "\"");
    host.RunFrame();
}

// Holding keys, sticks and the virtual stick for a while, and walking to a place.

/// The keys of "W+D", each by its name.
std::vector<Key> KeysNamed(std::string_view keys) {
    std::vector<Key> named;
    for (std::size_t start = 0; start <= keys.size();) {
        const std::size_t plus = std::min(keys.find('+', start), keys.size());
        named.push_back(KeyNamed(keys.substr(start, plus - start)));
        start = plus + 1;
    }
    return named;
}

/// A finger presses where "tap screen" lands and stays still there: a long press on the right half.
void PressScreen() {
    Input::PostTouch(0, TouchPhase::Began, ScreenMiddle());
}

void LiftScreen(Host& host) {
    Input::PostTouch(0, TouchPhase::Ended, ScreenMiddle());
    host.RunFrame();
}

void HoldScreen(Host& host, double seconds) {
    PressScreen();
    Hold(host, seconds);
    LiftScreen(host);
}

/// "finger down" leaves the finger pressed where "tap screen" lands, for the steps that follow; "finger up" lifts it.
/// Where the finger that "finger down" pressed is, until "finger up" lifts it there.
std::optional<Vector2> s_PressedAt;

void FingerStep(Host& host, const Step& step) {
    const std::string& how = step.Word(1, "down or up");
    if (how == "down" && step.Count() == 2) {
        PressScreen();
        s_PressedAt = ScreenMiddle();
    } else if (how == "down") {
        const Vector2 point = ScreenPointOf(WaitForReachable(host, TargetOf(step, 2)));
        Input::PostTouch(0, TouchPhase::Began, point);
        host.RunFrame();
        s_PressedAt = point;
    } else if (how == "up" && step.Count() == 2) {
        Input::PostTouch(0, TouchPhase::Ended, s_PressedAt.value_or(ScreenMiddle()));
        s_PressedAt.reset();
        host.RunFrame();
    } else {
        Fail("write it as: finger down | finger down text \"TEXT\" | finger down object PATH | finger up");
    }
}

void HoldStep(Host& host, const Step& step) {
    if (step.Word(1, "the keys") == "screen") {
        HoldScreen(host, NumberOf(step, 2, "seconds"));
        return;
    }
    const std::vector<Key> keys = KeysNamed(step.Word(1, "the keys"));
    const double seconds = NumberOf(step, 2, "seconds");
    for (const Key key : keys)
        Input::PostKey(key, true);
    Hold(host, seconds);
    for (const Key key : keys)
        Input::PostKey(key, false);
    host.RunFrame();
}

void TiltStep(Host& host, const Step& step) {
    const std::string& side = step.Word(1, "left or right");
    if (side != "left" && side != "right")
        Fail("a pad has a left and a right stick");
    const Vector2 tilt(static_cast<float>(NumberOf(step, 2, "the tilt across")),
                       static_cast<float>(NumberOf(step, 3, "the tilt up")));
    if (std::abs(tilt.x) > 1 || std::abs(tilt.y) > 1)
        Fail("a stick tilts from -1 to 1 each way");
    if (!pad)
        pad.emplace();
    const auto tiltTo = [&](Vector2 to) { side == "left" ? pad->LeftStick(to) : pad->RightStick(to); };
    tiltTo(tilt);
    Hold(host, NumberOf(step, 4, "seconds"));
    tiltTo({});
}

/// Where a finger takes hold of the virtual stick: the middle of the HUD's fixed stick, which steers by the finger's
/// offset from it, or else low on the left half, clear of the menus at the corners, where the floating stick comes to
/// the finger.
Vector2 StickCentre() {
    Canvas::UpdateAll();
    if (const Handle<UIInputVirtualStick> stick = World::FindComponent<UIInputVirtualStick>())
        if (const std::optional<Vector2> centre = stick->CentreOnScreen())
            return *centre;
    return {Screen::Width() * 0.2f, Screen::Height() * 0.3f};
}

/// How far the finger moves from where it took hold: enough to run.
float StickReach() {
    return std::min(Screen::Width(), Screen::Height()) * 0.12f;
}

/// Degrees clockwise from screen-up, as a direction on the screen.
Vector2 ScreenDirection(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

void StickStep(Host& host, const Step& step) {
    const Vector2 centre = StickCentre();
    const Vector2 held = centre + ScreenDirection(NumberOf(step, 1, "the angle")) * StickReach();
    Input::PostTouch(0, TouchPhase::Began, centre);
    host.RunFrame();
    Input::PostTouch(0, TouchPhase::Moved, Vector2::Lerp(centre, held, 0.5f));
    host.RunFrame();
    Input::PostTouch(0, TouchPhase::Moved, held);
    Hold(host, NumberOf(step, 2, "seconds"));
    Input::PostTouch(0, TouchPhase::Ended, held);
    host.RunFrame();
}

Vector3 PlayerPosition() {
    const Handle<Character> player = CurrentPlayer();
    if (!player)
        throw JourneyError("there is no player character");
    return player->GetTransform()->Position();
}

/// Where the player wants to go, on the ground and as the camera sees it: x right, y ahead. None while no camera
/// looks on, as between two cameras.
std::optional<Vector2> AsTheCameraSees(const Vector3& towards) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    Vector3 ahead = camera->GetTransform()->Forward();
    ahead.y = 0;
    if (ahead.SqrMagnitude() < 1e-6f)
        ahead = camera->GetTransform()->Up();
    ahead.y = 0;
    ahead = ahead.Normalized();
    const Vector3 right(ahead.z, 0, -ahead.x);
    return Vector2(Vector3::Dot(towards, right), Vector3::Dot(towards, ahead));
}

/// Steers by the movement keys, eight ways, or by the virtual stick when the pointer is a finger, or by the pad's left
/// stick while the pad is the client's device.
class Steering {
public:
    enum class By {
        Keys,
        VirtualStick,
        Pad
    };

    Steering(Host& host) : m_By(Choose(host)) {}
    ~Steering() { Stop(); }

    void Towards(Vector2 direction) {
        direction = direction.Normalized();
        switch (m_By) {
        case By::Keys:
            return Press(
                {direction.y > DIAGONAL, direction.x < -DIAGONAL, direction.y<-DIAGONAL, direction.x> DIAGONAL});
        case By::Pad:
            return Tilt(direction);
        case By::VirtualStick:
            const Vector2 to = StickCentre() + direction * StickReach();
            Input::PostTouch(0, m_IsTouching ? TouchPhase::Moved : TouchPhase::Began,
                             m_IsTouching ? to : StickCentre());
            m_IsTouching = true;
        }
    }

    void Stop() {
        if (m_By == By::Keys)
            Press({});
        else if (m_By == By::Pad)
            Tilt({});
        else if (m_IsTouching)
            Input::PostTouch(0, TouchPhase::Ended, StickCentre());
        m_IsTouching = false;
    }

private:
    /// The share of a direction that makes it lean one way: eight ways, split evenly.
    static constexpr float DIAGONAL = 0.38f;
    static constexpr std::array<Key, 4> KEYS = {Key::W, Key::A, Key::S, Key::D};

    static By Choose(Host& host) {
        const Handle<InputManager> input = InputManager::I();
        const bool padLeads = pad && input && input->DeviceDetector() &&
                              input->DeviceDetector()->CurrentPointerDevice() == PointerDeviceType::Gamepad;
        return padLeads ? By::Pad : host.UsesMouse() ? By::Keys : By::VirtualStick;
    }

    void Press(std::array<bool, 4> down) {
        for (std::size_t index = 0; index < KEYS.size(); ++index) {
            if (down[index] != m_Down[index])
                Input::PostKey(KEYS[index], down[index]);
        }
        m_Down = down;
    }

    static void Tilt(Vector2 tilt) {
        Input::PostGamepadAxis(pad->Id(), GamepadAxis::LeftX, tilt.x);
        Input::PostGamepadAxis(pad->Id(), GamepadAxis::LeftY, tilt.y);
    }

    By m_By;
    bool m_IsTouching = false;
    std::array<bool, 4> m_Down{};
};

/// Where the player steers to: a scene object by its path, or the nearest live enemy.
struct SteerTarget {
    std::string path;

    std::string ToString() const { return path.empty() ? "the nearest enemy" : path; }

    /// None once no enemy is left to steer to.
    std::optional<Vector3> Position() const {
        if (!path.empty()) {
            const Handle<SceneObject> object = World::Find(path);
            if (!object)
                throw JourneyError("there is no object " + path);
            return object->GetTransform()->Position();
        }
        const Vector3 player = PlayerPosition();
        std::optional<Vector3> nearest;
        for (const Handle<Character>& enemy : LiveEnemies()) {
            const Vector3 at = enemy->GetTransform()->Position();
            if (!nearest || Vector3::Distance(at, player) < Vector3::Distance(*nearest, player))
                nearest = at;
        }
        return nearest;
    }
};

void SteerStep(Host& host, const Step& step) {
    if (step.Word(1, "to") != "to")
        Fail("write it as: steer to object PATH | enemy, then within DISTANCE");
    SteerTarget target;
    std::size_t next = 3;
    if (step.Word(2, "object or enemy") == "object")
        target.path = step.Word(next++, "the path");
    else if (step.words[2] != "enemy")
        Fail("write it as: steer to object PATH | enemy, then within DISTANCE");
    if (step.Word(next, "within") != "within")
        Fail("\"" + step.words[next] + "\" where \"within\" would go");
    const double distance = NumberOf(step, next + 1, "the distance");
    next += 2;
    const bool timed = step.Count() > next && step.words[next] == "in";
    const double seconds = timed ? NumberOf(step, next + 1, "seconds") : DEFAULT_WAIT_SECONDS;
    next += timed ? 2 : 0;
    std::function<bool()> halt = [] { return false; };
    if (step.Count() > next) {
        if (step.words[next] != "until" || step.Word(next + 1, "player") != "player")
            Fail("\"" + step.words[next] + "\" where \"in\" or \"until player\" would go");
        halt = PlayerStateOf(step, next + 2);
    }
    if (!target.Position())
        throw JourneyError("there is no enemy to steer to");
    Steering steering(host);
    double left = 0;
    const bool arrived = RunUntil(
        host,
        [&] {
            // The last enemy may fall on the way, to a blow that was already under way: the walk is over then.
            const std::optional<Vector3> at = target.Position();
            if (!at)
                return true;
            Vector3 towards = *at - PlayerPosition();
            towards.y = 0;
            left = towards.Magnitude();
            if (left <= distance || halt())
                return true;
            if (const std::optional<Vector2> seen = AsTheCameraSees(towards))
                steering.Towards(*seen);
            else
                steering.Stop();
            return false;
        },
        seconds);
    steering.Stop();
    host.RunFrame();
    if (!arrived)
        throw JourneyError("the player never came within " + Format("{0}", distance) + " of " + target.ToString() +
                           ": " + std::to_string(left) + " away");
}

/// Where "camera face" and "camera front" look: the rider's head (its own model's, not the mount's), or the middle
/// of the whole character.
Vector3 CameraMark(const Character& player, bool face) {
    const Ptr<CharacterTransform>& transforms = player.Transforms();
    Handle<Transform> node = face ? transforms->FindSub(FACE_NODE) : transforms->Height();
    if (!node && face)
        node = transforms->Find(FACE_NODE);
    if (!node)
        throw JourneyError("the player has no node " + std::string(face ? FACE_NODE : "c_height"));
    return node->Position();
}

/// "camera face D", "camera front D": the camera stands D units before the player's face, or before the middle of
/// the whole character, looking at it, until "camera follow" gives the player back to the follow camera.
void CameraStep(Host& host, const Step& step) {
    const std::string& how = step.Word(1, "face, front or follow");
    if (!CameraManager::IsValid())
        throw JourneyError("there is no camera manager");
    if (how == "follow") {
        CameraManager::I()->ChangeFollowCamera(0);
        host.RunFrame();
        return;
    }
    if (how != "face" && how != "front")
        Fail("write it as: camera face DISTANCE | front DISTANCE | follow");
    const float distance = static_cast<float>(NumberOf(step, 2, "the distance"));
    const Handle<Character> player = CurrentPlayer();
    if (!player)
        throw JourneyError("there is no player character");
    Vector3 forward = player->GetTransform()->Forward();
    forward.y = 0;
    const Vector3 mark = CameraMark(*player, how == "face");
    const Vector3 eye = mark + forward.Normalized() * distance;
    CameraManager::I()->ChangeFixedCamera(eye, Quaternion::LookRotation(mark - eye), FACE_FIELD_OF_VIEW, 0, nullptr,
                                          true);
    host.RunFrame();
}

// The state of play as one number, to tell that the same input gave the same result.

/// FNV-1a over the bytes of each value added, in order.
class StateHash {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t index = 0; index < sizeof value; ++index)
            m_Value = (m_Value ^ bytes[index]) * PRIME;
    }

    std::uint64_t Value() const { return m_Value; }

private:
    static constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t m_Value = 0xcbf29ce484222325;
};

/// Every actor's place, facing, hit points and state, in the order the character manager holds them.
void AddActors(StateHash& hash) {
    if (!CharacterManager::IsValid())
        return;
    for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList()) {
        if (!character)
            continue;
        hash.Add(character->GroupType());
        hash.Add(character->GetTransform()->Position());
        hash.Add(character->GetTransform()->Rotation());
        hash.Add(character->State());
        hash.Add(character->IsDead());
        if (const Ptr<CharacterStatus> status = character->Status())
            hash.Add(status->Hp());
    }
}

/// What the quest has picked up from its defeated enemies and opened treasures, in order, for the next request.
void AddDrops(StateHash& hash) {
    if (!QuestManager::IsValid())
        return;
    for (const Ptr<QuestInGameInteractionModel>& interaction : QuestManager::I()->GetItemInteractions()) {
        hash.Add(interaction->Type);
        hash.Add(interaction->Id);
    }
}

/// "expect accounts N": how many accounts the server holds, as a lost answer must not make a second one.
void ExpectAccounts(Host& host, const Step& step) {
    const double wanted = NumberOf(step, 2, "accounts");
    const std::filesystem::path file = host.Server().Directory() / "server" / "server.sqlite";
    const std::size_t held = exists(file) ? DevServer::Store(file).ReadAccounts().size() : 0;
    if (static_cast<double>(held) != wanted)
        throw JourneyError("the server holds " + std::to_string(held) + " accounts");
}

/// One kind of the player's records, each by its id: a stack's count or a record's status.
template <class Record, class Value>
std::map<std::string, std::int64_t> ClientRecords(const std::vector<Ptr<Record>>& records, const std::string& userId,
                                                  WireString Record::* id, Value Record::* value) {
    std::map<std::string, std::int64_t> held;
    for (const Ptr<Record>& record : records)
        if (record && record->UserId == userId)
            held[std::string(record.Get()->*id)] = static_cast<std::int64_t>(record.Get()->*value);
    return held;
}

std::map<std::string, std::int64_t> ServedRecords(const DevServer::Json& items, const char* list, const char* id,
                                                  const char* value) {
    std::map<std::string, std::int64_t> held;
    for (const DevServer::Json& record : items.value(list, DevServer::Json::array()))
        held[record.value(id, "")] = record.value(value, std::int64_t{0});
    return held;
}

/// The status of equipment and monsters once they are sold or spent, which the client may forget.
constexpr std::int64_t DELETED_STATUS = 1;

/// The equipment or monsters that the player still holds, by their status.
std::map<std::string, std::int64_t> Held(std::map<std::string, std::int64_t> statuses) {
    std::erase_if(statuses, [](const auto& entry) { return entry.second == DELETED_STATUS; });
    return statuses;
}

std::string Described(std::int64_t value) {
    return std::to_string(value);
}
std::string Described(const std::string& value) {
    return "\"" + value + "\"";
}

/// The ids whose values differ between the client's records and the server's, each with both.
template <class Value>
std::string Differences(const char* list, const std::map<std::string, Value>& client,
                        const std::map<std::string, Value>& served) {
    std::string differences;
    std::set<std::string> ids;
    for (const auto& [id, value] : client)
        ids.insert(id);
    for (const auto& [id, value] : served)
        ids.insert(id);
    const auto describe = [](const std::map<std::string, Value>& records, const std::string& id) {
        const auto found = records.find(id);
        return found == records.end() ? std::string("none") : Described(found->second);
    };
    for (const std::string& id : ids)
        if (describe(client, id) != describe(served, id))
            differences += Format("\n  {0} {1}: the client holds {2}, the server {3}", list, id, describe(client, id),
                                  describe(served, id));
    return differences;
}

/// What a party unit is made of: its character, mount, equipment and companions, in that order.
std::map<std::string, std::string> ClientPartyUnits(const std::string& userId) {
    std::map<std::string, std::string> units;
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits().All())
        if (unit && unit->UserId == userId)
            units[std::string(unit->UserPartyUnitId)] =
                Format("{0} {1} {2} {3} {4} {5} {6}", std::string(unit->UserCharacterId),
                       std::string(unit->UserMountMonsterId), std::string(unit->UserWeaponId),
                       std::string(unit->UserAccessory1Id), std::string(unit->UserAccessory2Id),
                       std::string(unit->LeftUserOptionMonsterId), std::string(unit->RightUserOptionMonsterId));
    return units;
}

std::map<std::string, std::string> ServedPartyUnits(const DevServer::Json& userDataSet) {
    std::map<std::string, std::string> units;
    const DevServer::Json parties = userDataSet.value("userPartyDataSet", DevServer::Json::object());
    for (const DevServer::Json& unit : parties.value("userPartyUnits", DevServer::Json::array()))
        units[unit.value("userPartyUnitId", "")] = Format(
            "{0} {1} {2} {3} {4} {5} {6}", unit.value("userCharacterId", ""), unit.value("userMountMonsterId", ""),
            unit.value("userWeaponId", ""), unit.value("userAccessory1Id", ""), unit.value("userAccessory2Id", ""),
            unit.value("leftUserOptionMonsterId", ""), unit.value("rightUserOptionMonsterId", ""));
    return units;
}

/// "expect holdings as served": the player's records in the client hold what the server stores for the player: the
/// money, experience and orbs, each stack's count, each record of its own with its status, and what each party unit
/// is made of.
void ExpectHoldingsAsServed(Host& host) {
    const std::filesystem::path file = host.Server().Directory() / "server" / "server.sqlite";
    const std::string userId = UserManager::IsValid() ? std::string(UserManager::I()->My()->UserId()) : std::string();
    const std::map<std::string, DevServer::Json> accounts =
        exists(file) ? DevServer::Store(file).ReadAccounts() : std::map<std::string, DevServer::Json>{};
    const auto account = accounts.find(userId);
    if (account == accounts.end())
        throw JourneyError("the server holds no account " + userId + " for the player");
    const DevServer::Json userDataSet = account->second.at("data").at("userDataSet");
    const DevServer::Json items = userDataSet.value("userGeneralItemDataSet", DevServer::Json::object());
    const DevServer::Json attribute = userDataSet.value("userAttribute", DevServer::Json::object());
    const DevServer::Json gold = items.value("currentGold", DevServer::Json::object());
    const Ptr<UserAttributeModel> clientAttribute = UserManager::I()->My()->Attribute();
    const Ptr<CurrentGoldModel> clientGold = UserManager::I()->My()->CurrentGold();
    const std::map<std::string, std::int64_t> clientPurse = {
        {"money", clientAttribute ? clientAttribute->Money : 0},
        {"characterExp", clientAttribute ? clientAttribute->CharacterExp : 0},
        {"gold", clientGold ? clientGold->Gold : 0}};
    const std::map<std::string, std::int64_t> servedPurse = {
        {"money", attribute.value("money", std::int64_t{0})},
        {"characterExp", attribute.value("characterExp", std::int64_t{0})},
        {"gold", gold.value("gold", std::int64_t{0})}};
    const Database& records = Database::I();
    std::string differences = Differences("the purse's", clientPurse, servedPurse);
    differences += Differences("userMaterials",
                               ClientRecords(records.UserMaterials().All(), userId, &UserMaterialModel::UserMaterialId,
                                             &UserMaterialModel::Count),
                               ServedRecords(items, "userMaterials", "userMaterialId", "count"));
    differences += Differences("userLimitBreakMaterials",
                               ClientRecords(records.UserLimitBreakMaterials().All(), userId,
                                             &UserLimitBreakMaterialModel::UserLimitBreakMaterialId,
                                             &UserLimitBreakMaterialModel::Count),
                               ServedRecords(items, "userLimitBreakMaterials", "userLimitBreakMaterialId", "count"));
    differences +=
        Differences("userUpgradeMaterials",
                    ClientRecords(records.UserUpgradeMaterials().All(), userId,
                                  &UserUpgradeMaterialModel::UserUpgradeMaterialId, &UserUpgradeMaterialModel::Count),
                    ServedRecords(items, "userUpgradeMaterials", "userUpgradeMaterialId", "count"));
    differences +=
        Differences("userUtilityTickets",
                    ClientRecords(records.UserUtilityTickets().All(), userId,
                                  &UserUtilityTicketModel::UserUtilityTicketId, &UserUtilityTicketModel::Count),
                    ServedRecords(items, "userUtilityTickets", "userUtilityTicketId", "count"));
    differences += Differences("userTradeTickets",
                               ClientRecords(records.UserTradeTickets().All(), userId,
                                             &UserTradeTicketModel::UserTradeTicketId, &UserTradeTicketModel::Count),
                               ServedRecords(items, "userTradeTickets", "userTradeTicketId", "count"));
    differences += Differences("userGachaTickets",
                               ClientRecords(records.UserGachaTickets().All(), userId,
                                             &UserGachaTicketModel::UserGachaTicketId, &UserGachaTicketModel::Count),
                               ServedRecords(items, "userGachaTickets", "userGachaTicketId", "count"));
    differences += Differences("userCharacters",
                               ClientRecords(records.UserCharacters().All(), userId,
                                             &UserCharacterModel::UserCharacterId, &UserCharacterModel::Status),
                               ServedRecords(items, "userCharacters", "userCharacterId", "status"));
    differences += Differences("userWeapons",
                               Held(ClientRecords(records.UserWeapons().All(), userId, &UserWeaponModel::UserWeaponId,
                                                  &UserWeaponModel::Status)),
                               Held(ServedRecords(items, "userWeapons", "userWeaponId", "status")));
    differences += Differences("userAccessories",
                               Held(ClientRecords(records.UserAccessories().All(), userId,
                                                  &UserAccessoryModel::UserAccessoryId, &UserAccessoryModel::Status)),
                               Held(ServedRecords(items, "userAccessories", "userAccessoryId", "status")));
    differences +=
        Differences("userMountMonsters",
                    Held(ClientRecords(records.UserMountMonsters().All(), userId,
                                       &UserMountMonsterModel::UserMountMonsterId, &UserMountMonsterModel::Status)),
                    Held(ServedRecords(items, "userMountMonsters", "userMountMonsterId", "status")));
    differences +=
        Differences("userOptionMonsters",
                    Held(ClientRecords(records.UserOptionMonsters().All(), userId,
                                       &UserOptionMonsterModel::UserOptionMonsterId, &UserOptionMonsterModel::Status)),
                    Held(ServedRecords(items, "userOptionMonsters", "userOptionMonsterId", "status")));
    differences += Differences("userPartyUnits", ClientPartyUnits(userId), ServedPartyUnits(userDataSet));
    if (!differences.empty())
        throw JourneyError("the client's records are not the server's:" + differences);
}

/// What the server has credited to each account: money, experience and how many of each kind of item, leaving out
/// the ids and tokens that differ from run to run.
void AddCredits(Host& host, StateHash& hash) {
    const std::filesystem::path file = host.Server().Directory() / "server" / "server.sqlite";
    if (!exists(file))
        return;
    for (const auto& [userId, account] : DevServer::Store(file).ReadAccounts()) {
        const DevServer::Json data = account.value("data", DevServer::Json::object());
        const DevServer::Json userDataSet = data.value("userDataSet", DevServer::Json::object());
        const DevServer::Json attribute = userDataSet.value("userAttribute", DevServer::Json::object());
        hash.Add(attribute.value("money", std::int64_t{0}));
        hash.Add(attribute.value("characterExp", std::int64_t{0}));
        // Held by name: a range over the items of a temporary would outlive it.
        const DevServer::Json itemSets = userDataSet.value("userGeneralItemDataSet", DevServer::Json::object());
        for (const auto& [kind, items] : itemSets.items()) {
            std::int64_t count = 0;
            for (const DevServer::Json& item : items.is_array() ? items : DevServer::Json::array())
                count += item.is_object() ? item.value("count", std::int64_t{1}) : 1;
            hash.Add(std::hash<std::string>{}(kind));
            hash.Add(count);
        }
    }
}

/// "hash NAME": prints the state's hash, and keeps it for later steps as $NAME.
/// The hash of every actor's state and of the server's credits, in hexadecimal.
std::string CurrentHash(Host& host) {
    StateHash hash;
    AddActors(hash);
    AddDrops(hash);
    AddCredits(host, hash);
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(hash.Value()));
    return digits.data();
}

void HashStep(Host& host, const Step& step) {
    const std::string text = CurrentHash(host);
    std::printf("hash %s: %s\n", step.Word(1, "the name").c_str(), text.c_str());
    std::fflush(stdout);
    host.Remember(step.words[1], text);
}

/// The live enemies, each with its hit points and how far it stands from the player, to say why a fight goes on.
std::string DescribeEnemies() {
    std::string description;
    const Handle<Character> player = CurrentPlayer();
    if (player && player->Status())
        description += " (the player " + std::to_string(player->Status()->Hp()) + "/" +
                       std::to_string(player->Status()->HpMax()) + " HP)";
    for (const Handle<Character>& enemy : LiveEnemies()) {
        const Ptr<CharacterStatus> status = enemy->Status();
        description += description.empty() ? ": " : "; ";
        description += enemy->GetSceneObject()->Name();
        if (status)
            description += " " + std::to_string(status->Hp()) + "/" + std::to_string(status->HpMax()) + " HP";
        if (player)
            description += Format(" {0:0.0} away", Vector3::Distance(enemy->GetTransform()->Position(),
                                                                     player->GetTransform()->Position()));
    }
    return description;
}

/// Where a character's renderers lie on the screen, by the corners of their boxes, and how near the camera they come.
struct ScreenBox {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    float nearest = std::numeric_limits<float>::max();

    bool IsEmpty() const { return left >= right || bottom >= top; }
    bool Holds(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

/// The renderers that draw, switched on and seen by a view, with their boxes' corners before the camera.
ScreenBox ScreenBoxOf(const Camera& camera, const Character& character) {
    ScreenBox box;
    for (const Handle<Renderer>& renderer : character.GetSceneObject()->GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || !renderer->IsVisible())
            continue;
        const Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 world{corner & 1 ? bounds.Max().x : bounds.Min().x,
                                corner & 2 ? bounds.Max().y : bounds.Min().y,
                                corner & 4 ? bounds.Max().z : bounds.Min().z};
            const Vector3 point = camera.WorldToScreenPoint(world);
            if (point.z <= 0)
                continue;
            box.left = std::min(box.left, point.x);
            box.right = std::max(box.right, point.x);
            box.bottom = std::min(box.bottom, point.y);
            box.top = std::max(box.top, point.y);
            box.nearest = std::min(box.nearest, point.z);
        }
    }
    return box;
}

/// A farm monster's model and where its body stands on the ground: its skeleton's root, which its clip moves off the
/// spot it shares with a partner.
struct Body {
    std::string model;
    Vector2 place;
};

std::optional<Body> BodyOnGround(const FarmCharacterController& monster) {
    for (const Handle<Transform>& bone : monster.GetSceneObject()->GetComponentsInChildren<Transform>()) {
        if (bone->GetSceneObject()->Name() == "Root" && bone->Parent())
            return Body{bone->Parent()->GetSceneObject()->Name(), bone->Position().XZ()};
    }
    return std::nullopt;
}

/// "expect monsters apart D": the bodies of the farm monsters in play, at home or on the farm, each stand at least D
/// units from one another on the ground.
void ExpectMonstersApart(const Step& step) {
    const double apart = NumberOf(step, 3, "units");
    std::vector<Body> bodies;
    for (const Handle<SceneObject>& root : World::Roots()) {
        for (const Handle<FarmCharacterController>& monster :
             root->GetComponentsInChildren<FarmCharacterController>()) {
            if (const std::optional<Body> body = BodyOnGround(*monster))
                bodies.push_back(*body);
        }
    }
    if (bodies.size() < 2)
        throw JourneyError("there are " + std::to_string(bodies.size()) + " monsters in play");
    for (std::size_t first = 0; first < bodies.size(); ++first) {
        for (std::size_t second = first + 1; second < bodies.size(); ++second) {
            const Body& one = bodies[first];
            const Body& other = bodies[second];
            const float distance = Vector2::Distance(one.place, other.place);
            if (distance < apart)
                throw JourneyError(
                    Format("{0} at ({1:0.0}, {2:0.0}) and {3} at ({4:0.0}, {5:0.0}) stand {6:0.00} apart", one.model,
                           one.place.x, one.place.y, other.model, other.place.x, other.place.y, distance));
        }
    }
}

/// "expect enemy seen": the nearest live enemy is drawn inside the main camera's view, and some of it shows past the
/// characters of the player's side that stand nearer the camera, judged by their renderers' boxes.
void ExpectEnemySeen() {
    const Handle<Camera> camera = Camera::Main();
    const Handle<Character> player = CurrentPlayer();
    const std::vector<Handle<Character>> enemies = LiveEnemies();
    if (!camera || !player || enemies.empty())
        throw JourneyError("there is no enemy in play to see");
    const Vector3 from = player->GetTransform()->Position();
    const Handle<Character> enemy = *std::ranges::min_element(enemies, {}, [&](const Handle<Character>& each) {
        return Vector3::Distance(each->GetTransform()->Position(), from);
    });
    const std::string name = enemy->GetSceneObject()->Name();
    ScreenBox seen = ScreenBoxOf(*camera, *enemy);
    seen.left = std::max(seen.left, 0.0f);
    seen.bottom = std::max(seen.bottom, 0.0f);
    seen.right = std::min(seen.right, static_cast<float>(Screen::Width()));
    seen.top = std::min(seen.top, static_cast<float>(Screen::Height()));
    if (seen.IsEmpty())
        throw JourneyError(name + " is drawn nowhere in the camera's view");
    std::vector<ScreenBox> before;
    for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList())
        if (character && character->GroupType() != CharacterGroup::Enemy &&
            character->GetSceneObject()->IsActiveInHierarchy())
            if (const ScreenBox box = ScreenBoxOf(*camera, *character); !box.IsEmpty() && box.nearest < seen.nearest)
                before.push_back(box);
    // A grid over the enemy's box: one point that no nearer box holds is enough.
    constexpr int GRID = 12;
    for (int column = 0; column <= GRID; ++column)
        for (int row = 0; row <= GRID; ++row) {
            const float x = seen.left + (seen.right - seen.left) * static_cast<float>(column) / GRID;
            const float y = seen.bottom + (seen.top - seen.bottom) * static_cast<float>(row) / GRID;
            if (std::ranges::none_of(before, [x, y](const ScreenBox& box) { return box.Holds(x, y); }))
                return;
        }
    throw JourneyError(name + " stands wholly behind the player's side, as the camera sees it");
}

/// What a repeat waits for: a target gone, or so many live enemies.
struct RepeatEnd {
    std::function<bool()> isReached;
    std::function<std::string()> unreached;
    /// Where "within" may follow.
    std::size_t next = 0;
};

RepeatEnd RepeatEndOf(const Step& step, std::size_t at) {
    if (step.Word(at + 1, "no or enemies") == "enemies") {
        const double count = NumberOf(step, at + 2, "enemies");
        return {.isReached = [count] { return static_cast<double>(LiveEnemies().size()) <= count; },
                .unreached =
                    [count = step.words[at + 2]] {
                        return "more than " + count + " enemies are still in play" + DescribeEnemies();
                    },
                .next = at + 3};
    }
    if (step.words[at + 1] == "scene") {
        return {.isReached = [name = step.Word(at + 2, "the scene")] { return IsSceneUp(name); },
                .unreached = [name = step.words[at + 2]] { return name + " has not come up" + DescribeEnemies(); },
                .next = at + 3};
    }
    if (step.words[at + 1] != "no")
        Fail("\"" + step.words[at + 1] + "\" where \"no\", \"enemies\" or \"scene\" would go");
    const Target target = TargetOf(step, at + 2);
    return {.isReached = [target] { return !Find(target); },
            .unreached = [target] { return target.ToString() + " is still there"; },
            .next = at + 4};
}

/// The steps between "repeat" and "until", split at each "then".
std::vector<Step> RepeatedSteps(const Step& step, std::vector<std::string>::const_iterator until) {
    std::vector<Step> steps;
    for (auto first = step.words.begin() + 1; first <= until;) {
        const auto last = std::find(first, until, "then");
        Step repeated = step;
        repeated.words.assign(first, last);
        if (repeated.words.empty())
            Fail("write it as: repeat STEP [then STEP]... until no TARGET | enemies N | scene NAME, then optionally: "
                 "within S");
        if (repeated.Verb() == "repeat" || !Actions().contains(repeated.Verb()))
            Fail("\"" + repeated.Verb() + "\" is no step to repeat");
        steps.push_back(std::move(repeated));
        first = last + 1;
    }
    return steps;
}

/// "repeat STEP [then STEP]... until no TARGET | enemies N | scene NAME [within S]": runs the steps in turn, again and
/// again, until the target is gone, no more than N enemies are left alive or the scene is up; the end is looked for
/// before each step.
void RepeatStep(Host& host, const Step& step) {
    const auto until = std::ranges::find(step.words, "until");
    if (until == step.words.begin() + 1 || until == step.words.end())
        Fail("write it as: repeat STEP [then STEP]... until no TARGET | enemies N | scene NAME, then optionally: "
             "within S");
    const std::vector<Step> steps = RepeatedSteps(step, until);
    const RepeatEnd end = RepeatEndOf(step, static_cast<std::size_t>(until - step.words.begin()));
    const double deadline = Clock::UnscaledTime() + WithinSeconds(step, end.next);
    for (std::size_t next = 0; !end.isReached(); next = (next + 1) % steps.size()) {
        if (Clock::UnscaledTime() >= deadline)
            throw JourneyError(end.unreached());
        Actions().at(steps[next].Verb())(host, steps[next]);
        host.RunFrame();
    }
}

DevServer::Fault FaultOf(const Step& step) {
    const std::string& kind = step.Word(2, "the fault");
    if (kind == "status")
        return DevServer::Fault::Status(static_cast<int>(NumberOf(step, 3, "the status")));
    if (kind == "drop")
        return DevServer::Fault::Drop();
    if (kind == "truncate")
        return DevServer::Fault::Truncate();
    if (kind == "mutate")
        return DevServer::Fault::Mutate(static_cast<std::uint32_t>(NumberOf(step, 3, "the seed")));
    if (kind == "random")
        return DevServer::Fault::Random(static_cast<std::uint32_t>(NumberOf(step, 3, "the seed")));
    if (kind == "delay")
        return DevServer::Fault::Delay(std::chrono::milliseconds(static_cast<int>(NumberOf(step, 3, "milliseconds"))));
    if (kind == "error") {
        const auto type = ParseEnum<Velk::ErrorType>(step.Word(3, "the error type"));
        if (!type)
            Fail("there is no error type \"" + step.words[3] + "\"");
        return DevServer::Fault::Error(static_cast<DevServer::ErrorType>(*type), step.Word(4, "the message"));
    }
    Fail("there is no fault \"" + kind + "\"");
}

std::size_t ArgumentsOfFault(const std::string& kind) {
    if (kind == "status" || kind == "delay" || kind == "mutate" || kind == "random")
        return 1;
    return kind == "error" ? 2 : 0;
}

/// Where the asset host serves the bundle of that name: its newest manifest gives the bundle's version, and the version
/// its path.
std::string HostedPathOfBundle(const std::string& name) {
    constexpr std::string_view MANIFEST_SUFFIX = "_custom_manifest";
    const std::filesystem::path folder = DevServer::Options::DefaultAssetRoot() / "assets/1/a";
    std::map<std::filesystem::file_time_type, std::filesystem::path> manifestsByAge;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename().string().ends_with(MANIFEST_SUFFIX))
            manifestsByAge[file.last_write_time()] = file.path();
    }
    if (manifestsByAge.empty())
        throw JourneyError("the asset host in " + folder.string() + " has no manifest");
    const Bytes bytes = Files::ReadBytes(manifestsByAge.rbegin()->second);
    const BundleArchive manifest(bytes, BundleArchive::Crc(bytes));
    const Bytes listing = manifest.Read("custom_manifest.json");
    const Json records = Json::Parse(std::string_view(reinterpret_cast<const char*>(listing.data()), listing.size()));
    for (const Json& record : records.At("m_Data").AsArray()) {
        if (record.At("m_Name").AsString() == name)
            return ResourceManager::GetHashedPath(record.At("m_Version").AsString());
    }
    throw JourneyError("the asset host's manifest lists no bundle " + name);
}

/// "fail bundle NAME FAULT...": the fault for the bundle's file on the asset host, which goes by a hashed path.
Step WithBundlePath(const Step& step) {
    if (step.words[1] != "bundle")
        return step;
    Step hosted = step;
    hosted.words.erase(hosted.words.begin() + 1);
    hosted.words[1] = HostedPathOfBundle(step.Word(2, "the bundle's name"));
    return hosted;
}

void FailStep(Host& host, const Step& written) {
    const Step step = WithBundlePath(written);
    const DevServer::Fault fault = FaultOf(step);
    const std::size_t timesAt = 3 + ArgumentsOfFault(step.words[2]);
    int times = 1;
    if (step.Count() > timesAt) {
        if (step.words[timesAt] != "times")
            Fail("\"" + step.words[timesAt] + "\" where \"times\" would go");
        times = static_cast<int>(NumberOf(step, timesAt + 1, "times"));
    }
    host.Server()->Misbehave(step.words[1], fault, times);
}

/// "server state NAME": later registrations start in that state of content/server/start-states.
void StartStateStep(Host& host, const Step& step) {
    try {
        host.Server().SetStartState(step.Word(2, "the state's name"));
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

/// "server clock +1d": the server's clock moves on, never back.
void ServerClockStep(Host& host, const Step& step) {
    const std::string& move = step.Word(2, "how far, such as +1d");
    if (!move.starts_with('+'))
        Fail("\"" + move + "\" is not a move on, such as +30s, +10min, +2h or +1d");
    try {
        host.MoveServerClock(DevServer::SecondsOf(std::string_view(move).substr(1)));
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

/// "server set KEY VALUE": a setting of the server from now on; a VALUE that is not JSON is a text.
void ServerSetStep(Host& host, const Step& step) {
    const std::string& key = step.Word(2, "the setting's name");
    const std::string& written = step.Word(3, "the setting's value");
    DevServer::Json value = DevServer::Json::parse(written, nullptr, false);
    if (value.is_discarded())
        value = written;
    try {
        host.Server().Running().Set(key, std::move(value));
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

/// "server friend invite", "server friend leave": the roster's room friend opens its room and invites the player, or
/// leaves it.
void ServerFriendStep(Host& host, const Step& step) {
    const std::string& what = step.Word(2, "invite or leave");
    try {
        if (what == "invite")
            host.Server().Running().InviteToFriendRoom();
        else if (what == "leave")
            host.Server().Running().LeaveFriendRoom();
        else
            Fail("the room friend can invite or leave");
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

/// The count that "server money N" and "server exp N" write, of the coins or the experience.
std::int64_t CountOf(const Step& step, const std::string& what) {
    const std::string& written = step.Word(2, "the " + what);
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), count);
    if (error != std::errc() || end != written.data() + written.size() || count < 0)
        Fail("\"" + written + "\" is no count of " + what);
    return count;
}

/// "server money N": every player now holds exactly N coins.
void ServerMoneyStep(Host& host, const Step& step) {
    host.Server().Running().SetMoney(CountOf(step, "coins"));
}

/// "server exp N": every player now holds exactly N character experience in its pool.
void ServerExpStep(Host& host, const Step& step) {
    host.Server().Running().SetCharacterExp(CountOf(step, "experience"));
}

/// "server flag NAME": every player now holds the user flag of that name.
void ServerFlagStep(Host& host, const Step& step) {
    if (step.Count() != 3)
        Fail("\"server flag\" takes the name of one user flag");
    try {
        host.Server().Running().GiveFlag(step.Word(2, "the flag"));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

/// "server notify TEXT": the next answer carries a farm progress notice with that text.
void ServerNotifyStep(Host& host, const Step& step) {
    if (step.Count() != 3)
        Fail("\"server notify\" takes the text of one notice");
    host.Server().Running().PostSubNotification(step.Word(2, "the text"));
}

void ServerStep(Host& host, const Step& step) {
    const std::string& what = step.words[1];
    if (what == "stop" && step.Count() == 2)
        host.Server().Stop();
    else if (what == "start" && step.Count() == 2)
        host.Server().Start();
    else if (what == "state")
        StartStateStep(host, step);
    else if (what == "clock")
        ServerClockStep(host, step);
    else if (what == "set")
        ServerSetStep(host, step);
    else if (what == "friend")
        ServerFriendStep(host, step);
    else if (what == "money")
        ServerMoneyStep(host, step);
    else if (what == "exp")
        ServerExpStep(host, step);
    else if (what == "flag")
        ServerFlagStep(host, step);
    else if (what == "notify")
        ServerNotifyStep(host, step);
    else
        Fail("the server can stop, start, take a state, move its clock, take a setting, set the players' coins or "
             "experience, give them a flag, send a farm notice or have the room friend invite or leave");
}

void ShotStep(Host& host, const Step& step) {
    // What pops in or fades is caught at rest, unless the moment itself is wanted, such as a hit's flash.
    const bool now = step.words.size() > 2;
    if (now && step.words[2] != "now")
        Fail("\"" + step.words[2] + "\" is not \"now\"");
    if (!now)
        RunUntil(host, [] { return false; }, SHOT_SETTLE_SECONDS);
    const std::filesystem::path folder = host.ShotDirectory();
    if (folder.empty())
        return;
    create_directories(folder);
    Graphics::CaptureFrame().SavePng(folder / (step.Word(1, "the name") + ".png"));
}

/// What the regular expression's first group matched in the text, or its whole match without a group.
std::string PartMatching(const std::string& text, const std::string& pattern) {
    std::smatch match;
    try {
        if (!std::regex_search(text, match, std::regex(pattern)))
            Fail("\"" + pattern + "\" is not in \"" + text + "\"");
    } catch (const std::regex_error&) {
        Fail("\"" + pattern + "\" is not a pattern");
    }
    return match[match.size() > 1 ? 1 : 0].str();
}

void RememberStep(Host& host, const Step& step) {
    const std::string& name = step.words[1];
    if (!std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
        Fail("\"" + name + "\" is not a name of letters, digits and _");
    if (step.words[2] != "from")
        Fail("\"" + step.words[2] + "\" where \"from\" would go");
    const Target target = TargetOf(step, 3);
    Handle<SceneObject> found;
    if (!RunUntil(host, [&] { return static_cast<bool>(found = Find(target)); }, DEFAULT_WAIT_SECONDS))
        throw JourneyError("cannot find " + target.ToString());
    const Handle<Text> label = found->GetComponentInChildren<Text>();
    if (!label)
        Fail(target.ToString() + " has no text");
    if (step.Count() == 5)
        return host.Remember(name, label->GetText());
    if (step.words[5] != "matching")
        Fail("\"" + step.words[5] + "\" where \"matching\" would go");
    host.Remember(name, PartMatching(label->GetText(), step.Word(6, "the pattern")));
}

/// The step with each word `$NAME` replaced by what was remembered so.
Step WithRemembered(const Host& host, Step step) {
    for (std::string& word : step.words | std::views::drop(1)) {
        if (word.size() > 1 && word.front() == '$')
            word = host.Recall(std::string_view(word).substr(1));
    }
    return step;
}

void RestartStep(Host& host, const Step& step) {
    if (step.Count() == 1)
        host.Restart();
    else if (step.words[1] == "fresh")
        host.RestartFresh();
    else
        Fail("\"" + step.words[1] + "\" where \"fresh\" would go");
}

/// "client setting SECTION.KEY VALUE": written into the client's settings, which it reads at its next start; a VALUE
/// that is not JSON is a text.
void ClientSettingStep(Host& host, const Step& step) {
    const std::string& name = step.Word(2, "the setting's section and name, such as store.development");
    const std::string& written = step.Word(3, "the setting's value");
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        Fail("\"" + name + "\" where SECTION.KEY would go");
    DevServer::Json value = DevServer::Json::parse(written, nullptr, false);
    if (value.is_discarded())
        value = written;
    const std::filesystem::path file = host.ClientSettingsFile();
    DevServer::Json settings = std::filesystem::exists(file) ? DevServer::ReadJson(file) : DevServer::Json::object();
    settings[name.substr(0, dot)][name.substr(dot + 1)] = std::move(value);
    DevServer::WriteJson(file, settings);
}

void ClientStep(Host& host, const Step& step) {
    if (step.words[1] == "setting")
        return ClientSettingStep(host, step);
    if (step.words[1] != "stop")
        Fail("\"" + step.words[1] + "\" where \"stop\" or \"setting\" would go");
    host.StopClient();
}

// Damage to the client's data between its starts.

using DamageAction = void (*)(const std::filesystem::path&);

/// Where "damage PATH file" keeps what it replaced: beside it, under a name that the client does not read.
std::filesystem::path SetAsidePath(const std::filesystem::path& path) {
    return path.string() + ".set-aside";
}

/// Every byte of a file, or of each file in a folder, changed by the action.
void ChangeBytes(const std::filesystem::path& path, void (*change)(std::string&)) {
    const auto changeFile = [change](const std::filesystem::path& file) {
        std::string bytes = Engine::Files::ReadText(file);
        change(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    if (!std::filesystem::is_directory(path))
        return changeFile(path);
    for (const std::string& file : Engine::Files::List(path))
        changeFile(path / file);
}

const std::map<std::string, DamageAction, std::less<>>& DamageActions() {
    static const std::map<std::string, DamageAction, std::less<>> actions = {
        {"truncate",
         [](const std::filesystem::path& path) {
             ChangeBytes(path, [](std::string& bytes) { bytes.resize(bytes.size() / 2); });
         }},
        {"flip",
         [](const std::filesystem::path& path) {
             ChangeBytes(path, [](std::string& bytes) {
                 for (std::size_t at = 0; at < bytes.size(); at += 7)
                     bytes[at] = static_cast<char>(~bytes[at]);
             });
         }},
        {"zero",
         [](const std::filesystem::path& path) {
             ChangeBytes(path, [](std::string& bytes) { std::ranges::fill(bytes, '\0'); });
         }},
        {"remove", [](const std::filesystem::path& path) { std::filesystem::remove_all(path); }},
        // The superuser reads it all the same.
        {"unreadable",
         [](const std::filesystem::path& path) { std::filesystem::permissions(path, std::filesystem::perms::none); }},
        {"folder",
         [](const std::filesystem::path& path) {
             std::filesystem::remove_all(path);
             std::filesystem::create_directories(path);
         }},
        // What was there is kept aside for "repair".
        {"file",
         [](const std::filesystem::path& path) {
             const std::filesystem::path aside = SetAsidePath(path);
             std::filesystem::remove_all(aside);
             std::filesystem::create_directories(aside.parent_path());
             std::filesystem::rename(path, aside);
             std::ofstream(path, std::ios::binary) << "not what was here";
         }},
    };
    return actions;
}

/// Changes each text value of a JSON file's members, which stays valid JSON: `cut` takes the last four characters
/// off each, `flip` changes the one in the middle to another base64 digit.
void DamageValues(const std::filesystem::path& path, std::string_view how) {
    constexpr std::size_t CUT_CHARACTERS = 4;
    DevServer::Json document = DevServer::ReadJson(path);
    if (!document.is_object())
        throw JourneyError(path.string() + " holds no JSON members whose values could be damaged");
    for (auto& [name, value] : document.items()) {
        if (!value.is_string())
            continue;
        std::string text = value.get<std::string>();
        if (how == "cut") {
            text.resize(text.size() - std::min(text.size(), CUT_CHARACTERS));
        } else if (!text.empty()) {
            char& middle = text[text.size() / 2];
            middle = middle == 'A' ? 'B' : 'A';
        }
        value = text;
    }
    DevServer::WriteJson(path, document);
}

/// "damage PATH HOW": a file or folder of the data directory, "." for the folder itself, while no client runs;
/// "damage PATH values cut|flip": the stored texts of a JSON file.
void DamageStep(Host& host, const Step& step) {
    const std::string& relative = step.words[1];
    if (relative != "." && !Engine::Files::IsSafeRelativePath(relative))
        Fail("\"" + relative + "\" is no path inside the data directory");
    const std::filesystem::path path = relative == "." ? host.DataDirectory() : host.DataDirectory() / relative;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path)))
        throw JourneyError(path.string() + " is not there to damage");
    if (step.words[2] == "values") {
        if (step.Count() != 4 || (step.words[3] != "cut" && step.words[3] != "flip"))
            Fail("write it as: damage PATH values cut | damage PATH values flip");
        return DamageValues(path, step.words[3]);
    }
    const auto action = step.Count() == 3 ? DamageActions().find(step.words[2]) : DamageActions().end();
    if (action == DamageActions().end())
        Fail("one can truncate, flip, zero, remove, make unreadable, put a folder or a file in place of it, or damage "
             "its values by cut or flip");
    action->second(path);
}

/// "repair PATH": what "damage PATH file" set aside goes back, and a file or folder made unreadable can be read again.
void RepairStep(Host& host, const Step& step) {
    const std::string& relative = step.words[1];
    if (relative != "." && !Engine::Files::IsSafeRelativePath(relative))
        Fail("\"" + relative + "\" is no path inside the data directory");
    const std::filesystem::path path = relative == "." ? host.DataDirectory() : host.DataDirectory() / relative;
    const std::filesystem::path aside = SetAsidePath(path);
    if (std::filesystem::exists(std::filesystem::symlink_status(aside))) {
        std::filesystem::remove_all(path);
        std::filesystem::rename(aside, path);
        return;
    }
    if (!std::filesystem::exists(std::filesystem::symlink_status(path)))
        throw JourneyError(path.string() + " is not there to repair");
    using enum std::filesystem::perms;
    std::filesystem::permissions(path, std::filesystem::is_directory(path) ? owner_all : owner_read | owner_write);
}

/// "disk full from write N", "disk free": the client's writes to its files, counted from now.
void DiskStep(Host& host, const Step& step) {
    if (step.words[1] == "free" && step.Count() == 2)
        return Engine::Files::FreeDisk();
    if (step.words[1] != "full" || step.Count() != 5 || step.words[2] != "from" || step.words[3] != "write")
        Fail("write it as: disk full from write N | disk free");
    std::size_t nth = 0;
    const std::string& word = step.words[4];
    if (std::from_chars(word.data(), word.data() + word.size(), nth).ec != std::errc() || nth < 1)
        Fail("\"" + word + "\" is no write's number, counting from 1");
    Engine::Files::FillDiskFromWrite(nth, host.DataDirectory());
}

/// Each request came after the one before it, since the client last started; others may come between.
void ExpectOrder(Host& host, const Step& step) {
    const std::vector<DevServer::Request> requests = host.Requests("");
    auto next = requests.begin();
    for (const std::string& match : step.words | std::views::drop(2)) {
        next = std::ranges::find_if(
            next, requests.end(), [&](const auto& request) { return request.target.find(match) != std::string::npos; });
        if (next == requests.end())
            throw JourneyError("no request for " + match + " came after those before it in the order");
        ++next;
    }
}

/// The member of a request's body at a dotted path, such as "Param.Units.0.Id"; null when there is none.
const DevServer::Json* MemberAt(const DevServer::Json& body, std::string_view path) {
    const DevServer::Json* member = &body;
    for (const std::string_view name : path | std::views::split('.') | std::views::transform([](auto part) {
                                           return std::string_view(part.begin(), part.end());
                                       })) {
        if (member->is_object()) {
            const auto found = member->find(std::string(name));
            if (found == member->end())
                return nullptr;
            member = &*found;
        } else if (std::size_t index = 0;
                   member->is_array() &&
                   std::from_chars(name.data(), name.data() + name.size(), index).ptr == name.data() + name.size() &&
                   !name.empty() && index < member->size()) {
            member = &(*member)[index];
        } else {
            return nullptr;
        }
    }
    return member;
}

/// A word of JSON, or else the text it says: `5`, `true`, `"Ria"` and `Ria` alike.
DevServer::Json ValueOf(const std::string& written) {
    DevServer::Json value = DevServer::Json::parse(written, nullptr, false);
    if (!value.is_discarded())
        return value;
    if (written.starts_with('{') || written.starts_with('['))
        Fail(written + " is not JSON");
    return written;
}

/// The body of a request as a document; null for a body that is not MessagePack.
DevServer::Json BodyOf(const DevServer::Request& request) {
    if (request.body.empty())
        return DevServer::Json::object();
    return DevServer::Json::from_msgpack(request.body, true, false);
}

/// "expect request MATCH times N": exactly so many since the start.
void ExpectRequestTimes(Host& host, const Step& step) {
    const double wanted = NumberOf(step, 4, "times");
    if (wanted < 0 || wanted != std::floor(wanted))
        Fail("\"" + step.words[4] + "\" is not a whole number of times");
    const std::size_t count = host.Requests(step.words[2]).size();
    if (static_cast<double>(count) != wanted)
        throw JourneyError("the client has asked for " + step.words[2] + " " + std::to_string(count) +
                           " times since it started, not " + step.words[4]);
}

/// "expect request MATCH with PATH VALUE": one whose body holds that member with that value.
void ExpectRequestWith(Host& host, const Step& step) {
    const std::string& path = step.Word(4, "the member's path");
    const DevServer::Json wanted = ValueOf(step.Rest(5, "the member's value"));
    const std::vector<DevServer::Request> requests = host.Requests(step.words[2]);
    if (requests.empty())
        throw JourneyError("the client has not asked for " + step.words[2] + " since it started");
    std::string seen;
    for (const DevServer::Request& request : requests) {
        const DevServer::Json body = BodyOf(request);
        const DevServer::Json* member = MemberAt(body, path);
        if (member && *member == wanted)
            return;
        seen += "\n  " + request.target + ": " + (member ? member->dump() : "no " + path);
    }
    throw JourneyError("no request for " + step.words[2] + " has " + path + " " + wanted.dump() + ":" + seen);
}

void ExpectRequest(Host& host, const Step& step) {
    const std::string& match = step.Word(2, "the path");
    if (step.Count() == 3) {
        if (host.Requests(match).empty())
            throw JourneyError("the client has not asked for " + match + " since it started");
    } else if (step.words[3] == "times" && step.Count() == 5) {
        ExpectRequestTimes(host, step);
    } else if (step.words[3] == "with" && step.Count() >= 6) {
        ExpectRequestWith(host, step);
    } else {
        Fail("write it as: expect request MATCH, then optionally: times N | with PATH VALUE");
    }
}

// Whether trips leave memory behind.

/// Objects that may come and go between two measures of the same place, such as the pooled ones of a screen.
constexpr std::size_t OBJECT_SLACK = 100;
/// The share of the bytes that may come and go between two measures, such as a cache's.
constexpr double BYTE_SLACK_SHARE = 0.02;

Host::Measure MeasureNow() {
    // What the last frame let go of is freed after it.
    Host::Measure measure{.liveObjects = LiveObjectCount(),
                          .allocatedBytes = AllocatedBytes(),
                          .textures = Engine::Graphics::HeldTextures()};
    if (Engine::ObjectCensus::IsStarted())
        measure.census = Engine::ObjectCensus::Take();
    if (Velk::GraphicsManager::IsValid()) {
        measure.mapSettings = Velk::GraphicsManager::I()->OutGameMapSettingCount();
        measure.inGamePauses = Velk::GraphicsManager::I()->InGameSettingPauseCount();
    }
    if (Velk::SoundManager::IsValid() && Velk::SoundManager::I()->GetResourceManager())
        measure.loadedSounds = Velk::SoundManager::I()->GetResourceManager()->LoadedCount();
    return measure;
}

std::string Megabytes(std::size_t bytes) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text.data();
}

/// How many classes of objects a comparison of two censuses names at most.
constexpr std::size_t CENSUS_LINES = 20;

/// The classes of which more objects live now than then, the largest growth first: "Class +3 (7)".
std::string CensusGrowth(const Host::Measure& then, const Host::Measure& now) {
    std::map<std::string_view, std::ptrdiff_t> before;
    for (const auto& entry : then.census)
        before[entry.TypeName] = static_cast<std::ptrdiff_t>(entry.Count);
    std::vector<std::pair<std::ptrdiff_t, const Engine::ObjectCensus::Entry*>> grown;
    for (const auto& entry : now.census) {
        const std::ptrdiff_t growth = static_cast<std::ptrdiff_t>(entry.Count) - before[entry.TypeName];
        if (growth > 0)
            grown.emplace_back(growth, &entry);
    }
    std::ranges::stable_sort(grown, std::ranges::greater{}, [](const auto& each) { return each.first; });
    std::string text;
    for (const auto& [growth, entry] : grown | std::views::take(CENSUS_LINES))
        text += "\n  " + entry->TypeName + " +" + std::to_string(growth) + " (" + std::to_string(entry->Count) + ")";
    return text;
}

std::string Figures(const Host::Measure& measure) {
    return std::to_string(measure.liveObjects) + " live objects, " + Megabytes(measure.allocatedBytes) + " held, " +
           Megabytes(measure.textures.bytes) + " of it in " + std::to_string(measure.textures.textures) +
           " textures, " + std::to_string(measure.mapSettings) + " map settings pushed, " +
           std::to_string(measure.inGamePauses) + " pauses of the map's, " + std::to_string(measure.loadedSounds) +
           " sounds loaded";
}

void MeasureStep(Host& host, const Step& step) {
    const std::string& name = step.Word(1, "the name");
    Host::Measure measure = MeasureNow();
    std::printf("measure %s: %s\n", name.c_str(), Figures(measure).c_str());
    std::fflush(stdout);
    if (Engine::ObjectCensus::IsStarted())
        PrintHeapProfile();
    host.KeepMeasure(name, std::move(measure));
}

/// "expect flat since NAME": no more objects live, and no more memory is held, than at the measure, but for a slack.
void ExpectFlat(Host& host, const Step& step) {
    const std::string& name = step.Word(3, "the measure's name");
    const Host::Measure& then = host.MeasureNamed(name);
    const Host::Measure now = MeasureNow();
    const std::string figures =
        "since " + name + ", live objects " + std::to_string(then.liveObjects) + " -> " +
        std::to_string(now.liveObjects) + ", memory held " + Megabytes(then.allocatedBytes) + " -> " +
        Megabytes(now.allocatedBytes) + ", in textures " + Megabytes(then.textures.bytes) + " -> " +
        Megabytes(now.textures.bytes) + ", map settings pushed " + std::to_string(then.mapSettings) + " -> " +
        std::to_string(now.mapSettings) + ", pauses of the map's " + std::to_string(then.inGamePauses) + " -> " +
        std::to_string(now.inGamePauses) + ", sounds loaded " + std::to_string(then.loadedSounds) + " -> " +
        std::to_string(now.loadedSounds);
    std::printf("flat %s%s\n", figures.c_str(), CensusGrowth(then, now).c_str());
    std::fflush(stdout);
    const bool isObjectsFlat = now.liveObjects <= then.liveObjects + OBJECT_SLACK;
    const bool isBytesFlat =
        static_cast<double>(now.allocatedBytes) <= static_cast<double>(then.allocatedBytes) * (1 + BYTE_SLACK_SHARE);
    // Every setting pushed and every pause is taken back, and no sound is left loaded that was not before.
    const bool isPaired = now.mapSettings == then.mapSettings && now.inGamePauses == then.inGamePauses;
    const bool isSoundsFlat = now.loadedSounds <= then.loadedSounds;
    if (!isObjectsFlat || !isBytesFlat || !isPaired || !isSoundsFlat)
        throw JourneyError("not flat " + figures);
}

/// "expect cursor captured": hidden and held for play; "expect cursor free": shown, and moved by the mouse.
void ExpectCursor(const Step& step) {
    const std::string& how = step.Word(2, "captured or free");
    if (how != "captured" && how != "free")
        Fail("write it as: expect cursor captured | expect cursor free");
    // A captured cursor never shows, whatever its visibility.
    const bool captured = Platform::IsCursorCaptured();
    const bool shown = !captured && Platform::IsCursorVisible();
    if (captured != (how == "captured") || shown == captured)
        throw JourneyError(std::string("the cursor is ") + (captured ? "captured"
                                                            : shown  ? "free"
                                                                     : "free but hidden"));
}

// What the display does now: its mode, its vertical sync and the frame rate the clock holds to.
void ExpectDisplay(const Step& step) {
    const std::string& what = step.words[1];
    if (what == "display") {
        const std::string& mode = step.Word(2, "fullscreen or windowed");
        if (mode != "fullscreen" && mode != "windowed")
            Fail("write it as: expect display fullscreen | expect display windowed");
        if (Screen::IsFullScreen() != (mode == "fullscreen"))
            throw JourneyError(std::string("the display is ") + (Screen::IsFullScreen() ? "fullscreen" : "windowed"));
    } else if (what == "vsync") {
        const std::string& state = step.Word(2, "on or off");
        if (state != "on" && state != "off")
            Fail("write it as: expect vsync on | expect vsync off");
        if (Screen::IsVSyncEnabled() != (state == "on"))
            throw JourneyError(std::string("vsync is ") + (Screen::IsVSyncEnabled() ? "on" : "off"));
    } else {
        const int rate = static_cast<int>(NumberOf(step, 3, "the frames a second"));
        if (Clock::TargetFrameRate() != rate)
            throw JourneyError("the frame rate is " + std::to_string(Clock::TargetFrameRate()));
    }
}

void ExpectStep(Host& host, const Step& step) {
    const std::string& kind = step.words[1];
    if (kind == "error") {
        ExpectError(step.Word(2, "the text"));
    } else if (kind == "warning") {
        ExpectWarning(step.Word(2, "the text"));
    } else if (kind == "request") {
        ExpectRequest(host, step);
    } else if (kind == "order") {
        ExpectOrder(host, step);
    } else if (kind == "accounts") {
        ExpectAccounts(host, step);
    } else if (kind == "holdings" && step.Word(2, "as") == "as" && step.Word(3, "served") == "served") {
        ExpectHoldingsAsServed(host);
    } else if (kind == "no" && step.Word(2, "request") == "request") {
        if (const auto requests = host.Requests(step.Word(3, "the path")); !requests.empty())
            throw JourneyError("the client asked for " + requests.front().target);
    } else if (kind == "flat" && step.Word(2, "since") == "since") {
        ExpectFlat(host, step);
    } else if (kind == "nothing" && step.Word(2, "pending") == "pending") {
        if (!host.Pending().empty())
            throw JourneyError(DescribePending(host));
    } else if (kind == "same" && step.Word(2, "hash") == "hash") {
        if (const std::string now = CurrentHash(host); now != host.Recall(step.Word(3, "the name")))
            throw JourneyError("the hash is " + now + ", not " + host.Recall(step.words[3]) + " as at " +
                               step.words[3] + DescribeEnemies());
    } else if (kind == "cursor") {
        ExpectCursor(step);
    } else if (kind == "enemy" && step.Word(2, "seen") == "seen") {
        ExpectEnemySeen();
    } else if (kind == "monsters" && step.Word(2, "apart") == "apart") {
        ExpectMonstersApart(step);
    } else if (kind == "display" || kind == "vsync" || (kind == "frame" && step.Word(2, "rate") == "rate")) {
        ExpectDisplay(step);
    } else {
        Fail("one can expect an error, a warning, a request, no request, an order of requests, a number of accounts, "
             "the holdings as served, nothing pending, flat since a measure, the same hash as one kept, the cursor "
             "captured or free, the nearest enemy seen, the farm monsters apart, the display's mode, vsync or frame "
             "rate");
    }
}

const std::map<std::string, Action, std::less<>>& Actions() {
    static const std::map<std::string, Action, std::less<>> actions = {
        {"wait", &Wait},
        {"tap", &TapStep},
        {"drag", &DragStep},
        {"pointer", &PointerStep},
        {"window", &WindowStep},
        {"type", [](Host&, const Step& step) { Type(step.words[1]); }},
        {"press", &PressStep},
        {"pad", &PadStep},
        {"mouse", &MouseStep},
        {"click", &ClickStep},
        {"open", &OpenStep},
        {"dispatch", &DispatchStep},
        {"language", [](Host& host, const Step& step) { host.SetLanguage(step.words[1]); }},
        {"fail", &FailStep},
        {"server", &ServerStep},
        {"restart", &RestartStep},
        {"client", &ClientStep},
        {"damage", &DamageStep},
        {"repair", &RepairStep},
        {"disk", &DiskStep},
        // A word $NAME in a later step stands for what it keeps.
        {"remember", &RememberStep},
        {"shot", &ShotStep},
        {"expect", &ExpectStep},
        {"hold", &HoldStep},
        {"tilt", &TiltStep},
        {"stick", &StickStep},
        {"flick", &FlickStep},
        {"finger", &FingerStep},
        {"steer", &SteerStep},
        {"repeat", &RepeatStep},
        {"hash", &HashStep},
        {"measure", &MeasureStep},
        {"camera", &CameraStep},
        {"play", &PlayStep},
    };
    return actions;
}

} // namespace

void Host::MoveServerClock(std::int64_t seconds) {
    Server().Running().MoveClock(seconds);
}

std::vector<DevServer::Request> Host::Requests(std::string_view match) {
    std::vector<DevServer::Request> requests = Server().Requests();
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(m_FirstRequest));
    std::erase_if(requests, [&](const auto& request) { return request.target.find(match) == std::string::npos; });
    return requests;
}

const std::string& Host::Recall(std::string_view name) const {
    const auto found = m_Remembered.find(name);
    if (found == m_Remembered.end())
        throw JourneyError("nothing is remembered as " + std::string(name));
    return found->second;
}

const Host::Measure& Host::MeasureNamed(std::string_view name) const {
    const auto found = m_Measures.find(name);
    if (found == m_Measures.end())
        throw JourneyError("nothing was measured as " + std::string(name));
    return found->second;
}

void Host::NoteLogEntry(std::string_view text) {
    constexpr std::string_view PENDING = " is not written yet";
    if (text.ends_with(PENDING))
        m_Pending.emplace(text.substr(0, text.size() - PENDING.size()));
}

void Host::CountRequestsFromNow() {
    m_FirstRequest = Server().Requests().size();
}

void RunStep(Host& host, const Step& step) {
    Actions().at(step.Verb())(host, WithRemembered(host, step));
}

bool NeedsClient(const Step& step) {
    static const std::set<std::string, std::less<>> preparations = {"language", "window", "pointer", "fail", "server",
                                                                    "client",   "damage", "repair",  "disk"};
    if (step.Verb() == "expect")
        return step.Count() > 1 && step.words[1] != "error" && step.words[1] != "warning";
    return !preparations.contains(step.Verb());
}

std::string DescribePending(const Host& host) {
    std::string description;
    for (const std::string& name : host.Pending())
        description += (description.empty() ? "Not written yet on the way: " : ", ") + name;
    return description;
}

void Walk(Host& host, std::string_view steps) {
    for (const Step& step : ParseJourney(steps).steps) {
        try {
            RunStep(host, step);
        } catch (const JourneyError& error) {
            throw JourneyError(step.text + ": " + error.what() + "\n" + DescribeScreen());
        }
    }
}

std::string DescribeScreen() {
    std::string description = "Scenes, top first:";
    if (const auto manager = SceneManagement::GameSceneManagerBase::I()) {
        for (int depth = 0; const auto scene = manager->PeekScene(depth); ++depth)
            description += " " + scene->GetTypeInfo().Name();
        if (manager->IsBusy())
            description += " (in transition)";
    }
    description += "\nLabels in view:";
    for (const Handle<Text>& label : LabelsInView())
        description += "\n  \"" + label->GetText() + "\" at " + label->GetSceneObject()->Path();
    return description;
}

std::string TopSceneName() {
    const auto manager = SceneManagement::GameSceneManagerBase::I();
    const auto top = manager ? manager->PeekScene() : nullptr;
    return top ? top->GetTypeInfo().Name() : "";
}

bool IsAlertWithAWayForward() {
    const Handle<SceneObject> buttons = Testing::FindUI("Alert(Clone)/Dialog/Frame/Buttons");
    if (!buttons || !buttons->IsActiveInHierarchy())
        return false;
    return std::ranges::any_of(buttons->Children(), [](const auto& button) { return button->IsActiveSelf(); });
}

} // namespace Journeys
