/*
 * Checks how posted device events become the state that a frame shows. Events are queued by the
 * Post calls and change nothing until a frame runs, so each test alternates posting, running
 * frames and reading. When two events would hide each other within a frame, as a press and its
 * release do, the later one waits for a following frame. The tests read keyboard, touch, mouse and
 * gamepad state through the static Input interface.
 */
#include "engine/input/Input.h"

#include "support/engine/Frames.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::RunFrames;
using Testing::RunSeconds;
using enum TouchPhase;

/// The first touch's phase in each frame until there is none.
std::vector<TouchPhase> PhasesToTheEnd() {
    std::vector<TouchPhase> phases;
    // A frame runs before each look, so the caller posts and calls this without running one first.
    // The cap of ten keeps a touch that never ends from looping forever.
    for (RunFrames(); !Input::Touches().empty() && phases.size() < 10; RunFrames())
        phases.push_back(Input::Touches().front().phase);
    return phases;
}

TEST(Input, AKeyTappedBetweenTwoFramesIsDownForOne) {
    Input::PostKey(Key::Space, true);
    Input::PostKey(Key::Space, false);
    const Keyboard& keyboard = Input::GetKeyboard();
    // Posting alone has no effect on the state; the reference taken above shows the change only
    // after the next frame.
    EXPECT_FALSE(keyboard.AnyDown());
    RunFrames();
    EXPECT_TRUE(keyboard.IsDown(Key::Space) && keyboard.WasPressed(Key::Space) && keyboard.AnyPressed());
    RunFrames();
    // The release was posted before the first frame but waits for the second, or the tap would
    // never have been seen as down.
    EXPECT_TRUE(!keyboard.IsDown(Key::Space) && keyboard.WasReleased(Key::Space));
    RunFrames();
    EXPECT_FALSE(keyboard.WasReleased(Key::Space));
}

TEST(Input, EventsHeldBackWaitInOrderForNoLongerThanTheLimit) {
    bool held = true;
    Input::HoldEventsWhile([&] { return held; });
    const Keyboard& keyboard = Input::GetKeyboard();
    Input::PostKey(Key::Space, true);
    Input::PostKey(Key::Space, false);
    RunFrames(3);
    EXPECT_FALSE(keyboard.AnyDown() || keyboard.WasReleased(Key::Space)) << "nothing while held";
    held = false;
    RunFrames();
    EXPECT_TRUE(keyboard.WasPressed(Key::Space)) << "the press first";
    RunFrames();
    EXPECT_TRUE(keyboard.WasReleased(Key::Space)) << "then its release";

    held = true;
    RunFrames();
    Input::PostKey(Key::A, true);
    // The condition still answers true here, so it is the time limit alone that lets the key
    // through.
    RunSeconds(Input::HOLD_LIMIT_SECONDS);
    EXPECT_TRUE(keyboard.IsDown(Key::A)) << "a hold ends at its limit, however long its condition lasts";
    Input::PostKey(Key::A, false);
    RunFrames();
    EXPECT_FALSE(keyboard.IsDown(Key::A));
    // The condition refers to a local variable, so it has to be removed before the test returns.
    Input::HoldEventsWhile(nullptr);
}

TEST(Input, TypingKeepsItsOrderAndCommitsTheComposition) {
    Input::PostComposition("にほ");
    RunFrames();
    EXPECT_EQ(Input::GetKeyboard().composition, "にほ");
    Input::PostText("日本");
    Input::PostKey(Key::Backspace, true);
    RunFrames();
    const std::vector<Keystroke>& strokes = Input::GetKeyboard().strokes;
    ASSERT_EQ(strokes.size(), 2u);
    // The committed text and the key press share a frame but stay in the order they were posted;
    // swapped, the Backspace would delete before the text arrived.
    EXPECT_EQ(strokes[0].text, "日本");
    EXPECT_EQ(strokes[1].key, Key::Backspace);
    EXPECT_EQ(Input::GetKeyboard().composition, "");
}

TEST(Input, AFlickBetweenTwoFramesShowsEveryPhase) {
    Input::PostTouch(1, Began, {10, 10});
    Input::PostTouch(1, Moved, {20, 10});
    Input::PostTouch(1, Moved, {50, 10});
    Input::PostTouch(1, Ended, {50, 10});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 10));
    RunFrames();
    // Both moves fall into one frame and add up: from x = 10 by way of 20 to 50 makes 40. The
    // start position stays where the touch began.
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(40, 0));
    EXPECT_EQ(Input::Touches()[0].startPosition, Vector2(10, 10));
    EXPECT_THAT(PhasesToTheEnd(), ElementsAre(Ended));
}

TEST(Input, AStillTouchIsStationaryAndARepeatedIdCancelsIt) {
    Input::PostTouch(1, Began, {10, 10});
    RunFrames();
    Input::PostTouch(1, Moved, {10, 10});
    RunFrames();
    // A move to the same place is no movement, so the phase is Stationary rather than Moved.
    EXPECT_EQ(Input::Touches()[0].phase, Stationary);
    Input::PostTouch(1, Began, {90, 90});
    Input::PostTouch(1, Ended, {90, 90});
    // The old touch is closed with Canceled before the new one begins under its id, and each phase
    // gets a frame to itself.
    EXPECT_THAT(PhasesToTheEnd(), ElementsAre(Canceled, Began, Ended));
}

TEST(Input, AWarpedPointerMovesNoLookButTheNextMoveCountsFromThere) {
    Input::PostMouseMove({10, 10});
    RunFrames();
    Input::PostMouseWarp({300, 200});
    RunFrames();
    EXPECT_EQ(Input::GetMouse().position, Vector2(300, 200));
    // The warp changes the position without counting as movement. The next delta is measured from
    // the new place, 304 - 300 and 201 - 200.
    EXPECT_EQ(Input::GetMouse().delta, Vector2(0, 0));
    Input::PostMouseMove({304, 201});
    RunFrames();
    EXPECT_EQ(Input::GetMouse().delta, Vector2(4, 1));
}

TEST(Input, ACapturedMouseMovesWithoutItsPointer) {
    Input::PostMouseMove({300, 200});
    RunFrames();
    Input::PostMouseDelta({5, -2});
    Input::PostMouseDelta({3, 0});
    RunFrames();
    EXPECT_EQ(Input::GetMouse().position, Vector2(300, 200));
    // Deltas within a frame are summed, 5 + 3 and -2 + 0, and the frame after starts again from
    // zero.
    EXPECT_EQ(Input::GetMouse().delta, Vector2(8, -2));
    RunFrames();
    EXPECT_EQ(Input::GetMouse().delta, Vector2(0, 0));
}

TEST(Input, TheLeftMouseButtonActsAsATouchUnlessSwitchedOff) {
    const auto drag = [] {
        Input::PostMouseMove({5, 5});
        Input::PostMouseButton(MouseButton::Left, true);
        Input::PostMouseMove({9, 5});
        Input::PostMouseButton(MouseButton::Left, false);
    };
    drag();
    EXPECT_THAT(PhasesToTheEnd(), ElementsAre(Began, Moved, Ended));
    Input::SetMouseActsAsTouch(false);
    drag();
    EXPECT_THAT(PhasesToTheEnd(), ElementsAre());
    // With no touch to follow, PhasesToTheEnd ran a single frame, so the press still belongs to
    // the current one.
    EXPECT_TRUE(Input::GetMouse().WasPressed(MouseButton::Left));
}

TEST(Input, TheCurrentGamepadIsTheLastOneUsedThatIsStillPluggedIn) {
    std::vector<std::pair<int, bool>> notices;
    Input::OnGamepadConnection().Add([&](int id, bool connected) { notices.emplace_back(id, connected); });
    Input::PostGamepadConnected(3, "First");
    Input::PostGamepadConnected(4, "Second");
    Input::PostGamepadAxis(3, GamepadAxis::LeftY, 0.1f);
    RunFrames();
    // Gamepad 3 sent the last event, but a slight tilt of 0.1 does not count as use, so 4 stays
    // current.
    EXPECT_EQ(Input::CurrentGamepad()->id, 4);

    Input::PostGamepadButton(3, GamepadButton::South, true);
    RunFrames();
    EXPECT_TRUE(Input::CurrentGamepad()->WasPressed(GamepadButton::South));
    EXPECT_EQ(Input::CurrentGamepad()->leftStick, Vector2(0, 0.1f));

    Input::PostGamepadDisconnected(3);
    // A release that arrives after the disconnection must not bring gamepad 3 back.
    Input::PostGamepadButton(3, GamepadButton::South, false);
    RunFrames();
    EXPECT_EQ(Input::CurrentGamepad()->name, "Second");
    EXPECT_THAT(notices, ElementsAre(std::pair(3, true), std::pair(4, true), std::pair(3, false)));
}

} // namespace
} // namespace Engine
