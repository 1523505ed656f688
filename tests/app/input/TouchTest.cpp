/*
 * Sends simulated fingers at the InputManager and checks the gestures, locks, stick and skill ring
 * that follow from them. The fixture joins the manager's events to one EventLog, so most tests
 * compare the order of events as a string, and it keeps the last stick axis beside it. The tests
 * at the end check circle recognition and the choice of mouse cursor without the fixture.
 */
#include "InputTest.h"
#include "actors/character/Character.h"
#include "app/input/gestures/CircleTouch.h"
#include "app/input/gestures/UITouchGestureInputRect.h"
#include "app/input/pointer/MouseCursorSet.h"
#include "app/input/pointer/UIFakeInputEmitter.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "app/input/sticks/UIVirtualStick.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "net/store/SaveData.h"

namespace Velk {
namespace {

// An open spot away from the stick; STICK_CENTER below is where the stick rests by default.
constexpr Vector2 START{800, 300};
constexpr Vector2 STICK_CENTER{190, 170};

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas->AddComponent<EventSystem>();
        log->Watch(InputManager::onTouchOn, "on");
        log->Watch(InputManager::onTap, "tap");
        log->Watch(InputManager::onLongTouch, "long");
        log->Watch(InputManager::onFlick, "flick");
        log->Watch(InputManager::onLongFlick, "longflick");
        log->Watch(InputManager::onTouchOff, "off");
        log->Watch(InputManager::onUnTouch, "untouch");
        // The handler shares ownership of the vector instead of pointing into the fixture: the
        // event is static, so a handler left on it must not refer to a fixture that is gone.
        InputManager::onStick.Add([last = axis](const TouchInfo& touch) { *last = touch.axis; });
    }

    Handle<SceneObject> Add(std::string_view resource) {
        const Handle<SceneObject> object = Spawn(resource, canvas->GetTransform());
        RunFrames();
        return object;
    }

    Handle<UIInputVirtualStick> AddStick() {
        const auto stick = Add("UI/New/InGameMain/UIInputVirtualStick")->GetComponent<UIInputVirtualStick>();
        // The manager has to be told of the stick, or touches on it would be handled as ordinary
        // ones.
        input->SetVirtualStick(stick);
        return stick;
    }

    Handle<InputManager> input = StartInput();
    Handle<SceneObject> canvas = Spawn("UI/Kit/Canvas");
    Ptr<EventLog> log = Make<EventLog>();
    std::shared_ptr<Vector2> axis = std::make_shared<Vector2>();
};

TEST_F(TouchTest, GesturesChangeAtTheirThresholds) {
    struct Case {
        int framesBefore;
        float move;
        int framesAfter;
        const char* events;
    };
    // The cases come in pairs just either side of a limit. Held still, 13 frames are a tap and 15
    // a long touch. Moved and then held for a frame, 20 units still tap and 21 don't. Lifted in
    // the frame of the move, 17 units flick and 16 don't. A move of 40 is a flick after 12 frames
    // and a long flick after 14.
    for (const Case& each : {Case{0, 0, 0, "on tap off"}, Case{0, 0, 13, "on tap off"}, Case{0, 0, 15, "on long off"},
                             Case{0, 20, 1, "on tap off"}, Case{0, 21, 1, "on off"}, Case{0, 21, 30, "on off"},
                             Case{0, 16, 0, "on tap off"}, Case{0, 17, 0, "on flick tap off"},
                             Case{12, 40, 0, "on flick off"}, Case{14, 40, 0, "on longflick off"}}) {
        const Vector2 end = START + Vector2(each.move, 0);
        FingerDown(START);
        RunFrames(each.framesBefore);
        FingerMove(end);
        // Zero frames means that the finger lifts in the very frame in which it moved, which is
        // what makes a flick possible.
        RunFrames(each.framesAfter);
        FingerUp(end);
        EXPECT_EQ(log->Take(), each.events) << each.framesBefore << " " << each.move << " " << each.framesAfter;
    }
}

TEST_F(TouchTest, TwoFingersPinchAndAThirdIsIgnored) {
    float spread = 0;
    InputManager::onPinch.Add([&spread](const TouchInfo&, const TouchInfo&, float change) { spread += change; });
    FingerDown({700, 300}, 0);
    FingerDown({800, 300}, 1);
    FingerDown({900, 500}, 2);
    FingerMove({900, 300}, 1);
    FingerUp({900, 500}, 2);
    EXPECT_EQ(log->Take(), "on on");
    // The two fingers go from 100 apart to 200, so the changes add up to 100; the third finger
    // adds neither an event nor a change.
    EXPECT_FLOAT_EQ(spread, 100);
    // The second finger moved by 100, but the axis reports no more than 80.
    EXPECT_EQ(*axis, Vector2(80, 0));
}

TEST_F(TouchTest, TheInputLockDropsAHeldFingerAndSwapsTheMaps) {
    FingerDown(START);
    const Ptr<LockHandle> control = input->LockPlayerControl();
    const Ptr<LockHandle> lock = input->InputLock();
    // The input lock is still held, so letting go of the player-control lock must not bring the
    // maps back.
    control->Dispose();
    EXPECT_FALSE(input->PlayerControl().enabled() || input->InGameUI().enabled());
    EXPECT_TRUE(input->OutGameUI().enabled());

    const Ptr<LockHandle> stillHeld = input->LockPlayerControl();
    lock->Dispose();
    FingerUp(START);
    // The lock ended the touch with "untouch", so lifting the finger afterwards adds nothing.
    EXPECT_EQ(log->Take(), "on untouch");
    // The map is back although a player-control lock is still held: that lock alone doesn't keep
    // the map off.
    EXPECT_TRUE(input->PlayerControl().enabled());
    EXPECT_FALSE(input->OutGameUI().enabled());
}

TEST_F(TouchTest, ATouchOnUIIsDroppedOrNeverTaps) {
    const Handle<SceneObject> button = Add("UI/Kit/Button");
    Tap(button);
    EXPECT_EQ(log->Take(), "");
    input->SetEnableTouchOnUI(true);
    Tap(button);
    // With touches on UI let through, the finger is reported down and up, but a tap is still left
    // to the button.
    EXPECT_EQ(log->Take(), "on off");
}

TEST_F(TouchTest, TheStickOwnsOneFinger) {
    const Handle<UIInputVirtualStick> stick = AddStick();
    const auto knob = RectTransform::Of(*stick->GetSceneObject()->Find("Stick/Knob"));
    FingerDown(STICK_CENTER + Vector2(50, 0));
    FingerDown(STICK_CENTER, 1);
    FingerUp(STICK_CENTER, 1);
    // The second finger lands on a stick that is already taken and gives no event of its own.
    EXPECT_EQ(log->Take(), "on");
    EXPECT_NEAR(axis->x, 50, 0.01);
    // The knob travels less than the finger: 30 for a finger 50 from the centre.
    EXPECT_NEAR(knob->AnchoredPosition().x, 30, 0.01);

    FingerUp(STICK_CENTER + Vector2(50, 0));
    EXPECT_FALSE(stick->EnabledTouch());
    EXPECT_EQ(knob->AnchoredPosition(), Vector2::Zero());
}

TEST_F(TouchTest, ATrackedTouchEndsWhateverHappensToTheStick) {
    const Handle<UIInputVirtualStick> stick = AddStick();
    stick->GetSceneObject()->SetActive(false);
    // This touch begins while the stick is inactive and so remains an ordinary one; the stick's
    // return midway must not capture it or swallow its end.
    FingerDown(STICK_CENTER);
    stick->GetSceneObject()->SetActive(true);
    FingerUp(STICK_CENTER);
    EXPECT_EQ(log->Take(), "on tap off");

    FingerDown(STICK_CENTER);
    // The reset comes with the finger still down, and the manager must forget the touch all the
    // same.
    stick->ResetStick();
    RunFrames(2);
    EXPECT_EQ(input->GetInfo(0), nullptr);
}

TEST_F(TouchTest, TheStoredPlaceAppliesOnlyToACustomStick) {
    const Handle<UIInputVirtualStick> stick = AddStick();
    const auto base = RectTransform::Of(*stick->GetSceneObject()->Find("Stick"));
    SaveData::SetString(SaveData::Key::BattleSetting, stick->VirtualStickSaveDataKey(),
                        R"({"Position":{"x":120,"y":90,"z":0},"Scale":0.8})");
    // By default the stored place is ignored. Only once the default stick is switched off does the
    // next Setup read it, which is why Setup is called twice.
    stick->Setup(nullptr);
    EXPECT_EQ(base->AnchoredPosition(), STICK_CENTER);
    IngameSaveData::SetUseDefaultVirtualStick(false);
    stick->Setup(nullptr);
    EXPECT_EQ(base->AnchoredPosition(), Vector2(120, 90));
    EXPECT_FLOAT_EQ(base->LocalScale().x, 0.8f);
}

TEST_F(TouchTest, TheSkillRingLoopsWhileTheFingerIsHeld) {
    const Handle<SceneObject> window = Add("UI/New/InGameMain/UIVirtualStick");
    const auto unit = Make<UserPartyUnitModel>();
    const auto slot = Make<PlayerSkillSlotModel>();
    slot->CommandType = ComboCommandType::FlickLeft;
    slot->SkillId = 1;
    unit->PlayerSkillSlots = {slot};
    window->GetComponent<UIVirtualStick>()->Setup(*unit, SceneObject::Create()->AddComponent<Character>());
    const auto ring = window->Find("RightStick/Ring")->GetComponent<CanvasGroup>();

    FingerDown(START);
    RunSeconds(0.5);
    // The ring is centred on the finger, wherever that went down.
    EXPECT_LT(Vector2::Distance(ScreenPointOf(ring), START), 1);
    EXPECT_GT(ring->Alpha(), 0);
    FingerUp(START);
    RunSeconds(1);
    EXPECT_EQ(ring->Alpha(), 0);

    // Invoked directly, with no finger down: the mark for the slot's direction appears and must be
    // gone again a second later.
    window->GetComponentInChildren<UIVirtualRightStick>()->InvokeSkill(ComboCommandType::FlickLeft);
    EXPECT_TRUE(window->Find("RightStick/Left")->IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(window->Find("RightStick/Left")->IsActiveSelf());
}

TEST_F(TouchTest, ASwipeIsJudgedByItsSpeedOrItsLength) {
    const Handle<SceneObject> panel = Add("UI/Kit/Panel");
    const auto swipes = panel->AddComponent<UITouchGestureInputRect>();
    swipes->m_OnSwipeHorizontal.Add(log, [this](int sign) { log->Add(sign > 0 ? "right" : "left"); });
    log->Watch(swipes->m_OnCancel, "cancel");
    const Vector2 middle = ScreenPointOf(panel);
    // Four swipes, four verdicts: 150 done quickly counts by its speed, 150 done slowly is
    // cancelled, 300 done slowly counts by its length, and a diagonal is cancelled although it is
    // both long and quick.
    Flick(middle, middle + Vector2(-150, 0), 10);
    Drag(middle, middle + Vector2(150, 0), 120);
    Drag(middle, middle + Vector2(300, 0), 120);
    Drag(middle, middle + Vector2(300, 300), 10);
    EXPECT_EQ(log->Take(), "left cancel right cancel");
}

TEST_F(TouchTest, AForcedFakePressReachesACoveredButton) {
    const Handle<SceneObject> below = Add("UI/Kit/Button");
    const Handle<SceneObject> cover = Add("UI/Kit/Panel");
    log->Watch(below->GetComponent<Button>()->onClick, "click");
    const auto emitter = below->AddComponent<UIFakeInputEmitter>();
    for (const bool forced : {false, true}) {
        cover->SetActive(true);
        FingerDown(ScreenPointOf(below));
        emitter->EmitFakePress(forced);
        RunFrames();
        // Forcing the press must not work by moving the cover aside; it is still what a finger
        // would reach.
        EXPECT_TRUE(IsReachable(cover));
        // With the cover gone the finger lifts over the button. That makes a click only if the
        // button received the press before, which takes the forced one.
        cover->SetActive(false);
        FingerUp(ScreenPointOf(below));
        EXPECT_EQ(log->Take(), forced ? "click" : "");
    }
}

TEST(CircleTouchTest, ACircleTurnsBackBothWaysOverALargeEnoughBox) {
    for (const float width : {60.f, 40.f}) {
        CircleTouch circle;
        // The path goes out and back along both axes, so its box is 60 high and as wide as the
        // case says: 60 makes a circle, 40 is too narrow. The last leg runs back towards x 0,
        // hence Left. The 50 below only tells the two cases apart.
        for (const Vector2 point : {Vector2(0, 0), Vector2(0, 60), Vector2(0, 0), Vector2(width, 0), Vector2(0, 0)})
            circle.OnPress(point);
        EXPECT_EQ(circle.IsCircle(), width > 50);
        EXPECT_EQ(circle.GetDirection(), width > 50 ? Direction4::Left : Direction4::None);
    }
}

TEST(MouseCursorSetTest, TheSmallestSizeThatCoversTheScreenIsChosen) {
    for (const auto [width, height, hotspot] : {std::tuple{1280, 720, 24}, {1920, 1080, 29}, {9000, 5000, 136}}) {
        Screen::SetMetrics({.size = {width, height}});
        // The set is built anew after each change of the screen size, so no choice carries over
        // from the last round.
        const MouseCursorSet::Cursor cursor = MouseCursorSet().GetCursor();
        EXPECT_EQ(cursor.hotspot.x, hotspot);
        // The hotspot lies in the middle of the image's width: 24 goes with a width of 48, 29 with
        // 58 and 136 with 272.
        EXPECT_EQ(cursor.clickable->Width(), 2 * hotspot);
    }
}

} // namespace

} // namespace Velk
