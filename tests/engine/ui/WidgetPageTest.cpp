/*
 * Drives a full page of widgets through simulated touches, keys, wheel turns and text, and checks
 * the widgets' state, their notices and what is drawn. Most steps go from an object's path to a
 * screen point, then to an input helper, then to the widget's value. Layout, fades and scrolling
 * move on with frames, so a test that changes the page or expects a settled colour runs frames or
 * seconds first. Screen y runs upwards, so a drag with positive y pushes a list's content up.
 */
#include "Layouts.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/window/Platform.h"
#include "support/engine/OffScreen.h"

namespace Engine {
namespace {

using namespace Testing;

// The page is shown anew for each test, so changes to its widgets do not carry over.
class WidgetPage : public LayoutFixture {
protected:
    void SetUp() override { ShowResource("UI/WidgetPage"); }

    // The clicks of each button registered here go into one counter. The listener captures the
    // fixture, which therefore has to outlive the clicks.
    void CountClicks(std::string_view path) {
        Get<Button>(path)->onClick.Add([this] { ++m_Clicks; });
    }
    Handle<ScrollRect> List() const { return Get<ScrollRect>("Bag/Rows"); }
    // Zero at the top of the list and growing as later rows come into view; negative when the list
    // is pulled past its top. The normalized position runs the other way, from 1 at the top to 0
    // at the end.
    float ListOffset() const { return List()->Content()->AnchoredPosition().y; }

    int m_Clicks = 0;
};

TEST_F(WidgetPage, DrawsInFewCalls) {
    OffScreen screen;
    screen.Screenshot("widgets");
    // The lower bound on triangles keeps an empty page from passing the limit on draw calls.
    EXPECT_GT(Graphics::Statistics().triangles, 1000);
    EXPECT_LE(Graphics::Statistics().drawCalls, 20);
}

TEST_F(WidgetPage, WorksOnALargerScreenWithAListOpenAndTextSelected) {
    OffScreen screen(1920, 1080);
    // Lets the page settle at the new size before screen points are taken from it.
    RunFrames();
    Tap(At("Controls/Name"));
    Type("Aria アリア");
    PressKey(Key::LeftArrow, Key::LeftShift);
    Get<Dropdown>("Controls/Order")->Show();
    screen.Screenshot("widgets-large");
    EXPECT_TRUE(IsReachable(At("Controls/Order/List/Options/Viewport/Content/Item 1")));
}

TEST_F(WidgetPage, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    CountClicks("Controls/Depart");
    const Handle<Button> button = Get<Button>("Controls/Depart");
    const Vector2 inside = ScreenPointOf(button);
    const Vector2 outside = ScreenPointOf(At("Type"));
    Tap(button);
    ClickAt(inside);
    EXPECT_EQ(m_Clicks, 2);

    // One flick leaves the button before its release and the other starts off it, so neither adds
    // to the two clicks.
    Flick(inside, outside);
    Flick(outside, inside);
    FingerDown(inside);
    RunSeconds(0.2);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().pressed);
    // A cancelled touch ends the press without a click, even though the finger never left the
    // button.
    Input::PostTouch(0, TouchPhase::Canceled, inside);
    RunFrames();
    EXPECT_EQ(m_Clicks, 2);
    EXPECT_NE(button->State(), SelectionState::Pressed);
}

TEST_F(WidgetPage, AGroupDisablesTheControlsBelowIt) {
    CountClicks("Controls/Depart");
    const Handle<Button> button = Get<Button>("Controls/Depart");
    const Handle<CanvasGroup> group = At("Controls")->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(button);
    RunSeconds(0.2);
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().disabled);

    // Not interactable and not blocking raycasts are separate states: the disabled button could
    // still be hit, and now the ray passes it by.
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(IsReachable(button));
    // The nearer group stops the search upwards, so both settings of the outer group lose their
    // hold on the button and the tap counts.
    button->GetSceneObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Tap(button);
    EXPECT_EQ(m_Clicks, 1);
}

// A group that goes away with its controls (a screen closing, a panel hidden) frees them first: their colours change
// at once, with no fade left to run on what is no longer shown.
TEST_F(WidgetPage, ControlsOfAGroupThatIsHiddenOrDestroyedTakeTheirColoursAtOnce) {
    std::vector<std::string> warnings;
    // The subscription has to stay in scope until the last check, as it covers the destruction
    // too.
    const Subscription listening = EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) {
        if (entry.Level != EngineLog::Level::Info)
            warnings.push_back(entry.Text);
    });
    const Handle<Button> button = Get<Button>("Controls/Depart");
    const Handle<CanvasGroup> group = At("Controls")->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    RunSeconds(0.5);
    ASSERT_EQ(button->TargetGraphic()->Tint(), button->Colors().disabled);

    At("Controls")->SetActive(false);
    // The group changes while its controls are inactive. No frame runs between showing them again
    // and reading the tint, so a colour still fading would fail here.
    group->SetInteractable(true);
    At("Controls")->SetActive(true);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().normal);
    group->SetInteractable(false);
    RunSeconds(0.5);
    DestroyImmediately(At("Controls"));
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(WidgetPage, ASecondFingerCountsOnlyWithMultiTouch) {
    CountClicks("Controls/Depart");
    for (const bool multiTouch : {false, true}) {
        EventSystem::Current()->SetMultiTouchEnabled(multiTouch);
        // Finger 1 is already down elsewhere, which makes the tap a second contact. The pass
        // without multi-touch comes first and must leave the count at 0; the next one raises it to
        // 1.
        FingerDown(ScreenPointOf(At("Type")), 1);
        Tap(At("Controls/Depart"));
        FingerUp(ScreenPointOf(At("Type")), 1);
        EXPECT_EQ(m_Clicks, multiTouch ? 1 : 0);
    }
}

TEST_F(WidgetPage, AClickMayDestroyTheWholePage) {
    // An empty path stands for the root, so the button, its listener and the event system go while
    // the click is still being delivered. The frame run afterwards shows that nothing goes on
    // using them.
    Get<Button>("Controls/Depart")->onClick.Add([this] { DestroyImmediately(At("")); });
    Tap(At("Controls/Depart"));
    RunFrames();
    EXPECT_FALSE(EventSystem::Current());
}

TEST_F(WidgetPage, TogglesOfAGroupKeepExactlyOneOn) {
    const Handle<Toggle> items = Get<Toggle>("Bag/Tabs/Items");
    const Handle<Toggle> gear = Get<Toggle>("Bag/Tabs/Gear");
    std::vector<std::string> heard;
    items->onValueChanged.Add([&](bool on) { heard.push_back(on ? "items on" : "items off"); });
    gear->onValueChanged.Add([&](bool on) { heard.push_back(on ? "gear on" : "gear off"); });

    Tap(gear);
    // Tapping the toggle that is already on cannot switch it off, but its listener still hears a
    // second "gear on". When the choice does change, the old toggle reports off before the new one
    // reports on.
    Tap(gear);
    items->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"items off", "gear on", "gear on", "gear off", "items on"}));

    // With this allowed, a tap may leave the group with no active toggle, and the mark fades out
    // fully.
    items->Group()->SetAllowSwitchOff(true);
    Tap(items);
    RunSeconds(0.2);
    EXPECT_FALSE(items->Group()->ActiveToggle());
    EXPECT_EQ(items->Mark()->Tint().a, 0);
}

TEST_F(WidgetPage, ASliderFollowsTheFingerAndCallsItsStoredListener) {
    const Handle<Slider> slider = Get<Slider>("Controls/Volume");
    const Handle<Image> gauge = Get<Image>("Controls/Health/Fill");
    const Handle<SceneObject> track = At("Controls/Volume/HandleArea");
    // The gauge belongs to another control. It follows because the page's own data connects it to
    // the slider, not because of a listener added here.
    TapAt(ScreenPointOf(track, {0.25f, 0.5f}));
    EXPECT_NEAR(gauge->FillAmount(), 0.25f, 1e-4);

    // A handle grabbed 8 pixels off its centre must not jump to the finger: the offset is kept and
    // the value stays at 0.25. The long drag then runs past the track's end and stops at 1.
    const Vector2 offCenter = ScreenPointOf(slider->HandleRect()) + Vector2(8, 0);
    TapAt(offCenter);
    EXPECT_NEAR(slider->GetValue(), 0.25f, 1e-4);
    Drag(offCenter, offCenter + Vector2(900, 100));
    EXPECT_EQ(slider->GetValue(), 1);

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // With whole numbers 0.4 rounds to 0, so the gauge goes from full to empty.
    slider->SetValue(0.4f);
    EXPECT_EQ(gauge->FillAmount(), 0);
}

TEST_F(WidgetPage, DraggingARowScrollsTheListInPlaceOfClicking) {
    CountClicks("Bag/Rows/Viewport/Content/Egg");
    EXPECT_EQ(List()->NormalizedPosition(), Vector2(0, 1));
    const Vector2 row = ScreenPointOf(At("Bag/Rows/Viewport/Content/Egg"));
    // Six pixels are too few to count as a drag, so the row is clicked and the list stays put.
    Drag(row, row + Vector2(0, 6));
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(ListOffset(), 0);

    Drag(row, row + Vector2(0, 100));
    RunSeconds(1);
    EXPECT_EQ(m_Clicks, 1);
    // Of the 100 pixels about 10 are used up before the drag is recognised, which leaves 90 of
    // scrolling.
    EXPECT_NEAR(ListOffset(), 90, 1);
    EXPECT_NEAR(List()->VerticalScrollbar()->GetValue(), List()->VerticalNormalizedPosition(), 1e-4);
}

TEST_F(WidgetPage, ADragOnAFieldScrollsItsListUnlessTheFieldIsBeingEdited) {
    const Handle<InputField> field = Get<InputField>("Controls/Name");
    // The field becomes the list's first row, so a drag that starts on it could belong to either
    // of them.
    field->GetSceneObject()->SetParent(List()->Content()->GetSceneObject());
    field->GetSceneObject()->SetSiblingIndex(0);
    field->SetText("Wanderer");
    RunFrames();
    const Vector2 end = ScreenPointOf(field->Label(), {0.95f, 0.5f});
    Drag(end, end + Vector2(0, 100));
    RunSeconds(1);
    EXPECT_NEAR(ListOffset(), 90, 1);
    EXPECT_EQ(field->GetText(), "Wanderer");

    List()->SetVerticalNormalizedPosition(1);
    RunFrames();
    // The press gave the field the focus although the list took the drag. From here the field is
    // being edited and keeps drags for itself.
    ASSERT_TRUE(field->IsFocused());
    const Vector2 start = ScreenPointOf(field->Label(), {0.01f, 0.5f});
    // Dragging from the text's end to its start selects the whole text with the caret at 0, so a
    // single Backspace empties the field.
    Drag(ScreenPointOf(field->Label(), {0.95f, 0.5f}), start + Vector2(0, 8));
    EXPECT_EQ(field->CaretPosition(), 0);
    EXPECT_EQ(ListOffset(), 0);
    PressKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(WidgetPage, AListCoastsAndSpringsBack) {
    const Vector2 middle = ScreenPointOf(List());
    Flick(middle, middle + Vector2(0, 120), 3);
    EXPECT_GT(List()->VerticalNormalizedPosition(), 0.3f);
    // A position below 0 lies past the list's end. The list coasts over it, then the spring brings
    // it back and the velocity ends at exactly zero.
    ASSERT_TRUE(RunUntil([&] { return List()->VerticalNormalizedPosition() < 0; }, 2));
    RunSeconds(2);
    EXPECT_NEAR(List()->VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(List()->Velocity(), Vector2());

    List()->SetVerticalNormalizedPosition(1);
    Drag(middle, middle - Vector2(0, 200));
    // Pulling past the top meets resistance: 200 pixels of finger travel move the content by less
    // than 100.
    EXPECT_LT(ListOffset(), -20);
    EXPECT_GT(ListOffset(), -100);

    // Clamped movement has no such give, so the same drag leaves the list at its top.
    List()->SetMovementType(MovementType::Clamped);
    Drag(middle, middle - Vector2(0, 200));
    EXPECT_NEAR(ListOffset(), 0, 0.01);
}

TEST_F(WidgetPage, TheWheelAndTheBarScrollAndHiddenRowsCannotBeTapped) {
    const Handle<SceneObject> last = At("Bag/Rows/Viewport/Content/Hammer");
    EXPECT_FALSE(IsReachable(last));
    EXPECT_TRUE(last->GetComponent<Image>()->IsCulled());
    std::vector<Vector2> heard;
    List()->onValueChanged.Add([&](Vector2 position) { heard.push_back(position); });

    TurnWheel(ScreenPointOf(List()), -1);
    RunFrames(5);
    EXPECT_EQ(ListOffset(), 50);
    // Five frames ran but one notice came: listeners hear a change of position, not each frame.
    EXPECT_EQ(heard, std::vector{List()->NormalizedPosition()});

    const Vector2 handle = ScreenPointOf(List()->VerticalScrollbar()->HandleRect());
    Drag(handle, handle - Vector2(0, 250));
    EXPECT_NEAR(List()->VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_TRUE(IsReachable(last));
}

TEST_F(WidgetPage, ADropdownPicksAnOptionOrClosesWithoutOne) {
    CountClicks("Confirm/Frame/Buttons/Yes");
    const Handle<Dropdown> dropdown = Get<Dropdown>("Controls/Order");
    std::vector<int> heard;
    dropdown->onValueChanged.Add([&](int index) { heard.push_back(index); });

    Tap(dropdown);
    Tap(At("Controls/Order/List/Options/Viewport/Content/Item 2"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Get<Text>("Controls/Order/Caption")->GetText(), "Rarity レア度");

    Tap(dropdown);
    // The tap lands on the button's point while the list is open. It closes the list and is used
    // up by that, so the button does not click.
    TapAt(ScreenPointOf(At("Confirm/Frame/Buttons/Yes")));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(m_Clicks, 0);

    Tap(dropdown);
    PressKey(Key::Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
    // An index past the end is clamped to the last option, 3. Closing without a choice sent
    // nothing, so the listener heard 2 and 3.
    dropdown->SetValue(99);
    EXPECT_EQ(heard, (std::vector{2, 3}));
}

TEST_F(WidgetPage, AnInputFieldEditsAtItsCaret) {
    const Handle<InputField> field = Get<InputField>("Controls/Name");
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // The field has no focus yet, so this text must not turn up in it.
    Type("unheard");
    Tap(field);
    EXPECT_NE(Input::TextEntryField(), nullptr);
    Type("<b>りゅう");
    // The caret moves by characters, not bytes: it steps back over う, Backspace removes ゅ, and よ
    // goes in at that place. The tag is kept as plain text.
    PressKey(Key::LeftArrow);
    PressKey(Key::Backspace);
    Type("よ");
    EXPECT_EQ(field->GetText(), "<b>りよう");
    EXPECT_FALSE(field->Placeholder()->IsEnabled());

    // Text still being composed is shown at the caret, between よ and う, but is not part of the
    // value until it is committed.
    Input::PostComposition("か");
    RunFrames();
    EXPECT_EQ(field->Label()->GetText(), "<b>りよかう");
    EXPECT_EQ(field->GetText(), "<b>りよう");
    Input::PostComposition("");
    RunFrames();

    // A tap at the left edge puts the caret at 0, and three steps with Shift select "<b>". Cut
    // there and pasted at the end, it gives りよう<b>.
    TapAt(ScreenPointOf(field, {0.01f, 0.5f}));
    for (int i = 0; i < 3; ++i) {
        PressKey(Key::RightArrow, Key::LeftShift);
    }
    PressKey(Key::X, Key::LeftCtrl);
    PressKey(Key::End);
    PressKey(Key::V, Key::LeftCtrl);
    PressKey(Key::Enter);
    EXPECT_EQ(Input::TextEntryField(), nullptr);

    Tap(field);
    Type("!");
    // Escape drops the "!" and restores the text from before this edit, yet the end of the edit is
    // still reported. That is why the same text is heard twice.
    PressKey(Key::Escape);
    EXPECT_EQ(ended, (std::vector<std::string>{"りよう<b>", "りよう<b>"}));
}

TEST_F(WidgetPage, AnInputFieldKeepsToItsLimitAndItsCaretInView) {
    const Handle<InputField> field = Get<InputField>("Controls/Name");
    Tap(field);
    Type(std::string(60, 'W'));
    EXPECT_EQ(field->GetText(), std::string(40, 'W'));
    const Handle<Text> label = field->Label();
    const Vector2 caret = label->GetRectTransform()->LocalToScreen(label->CurrentLayout().CaretPosition(40), nullptr);
    // Forty wide letters do not fit, so the text slides left until the caret sits at the area's
    // right edge.
    EXPECT_NEAR(caret.x, ScreenPointOf(At("Controls/Name/Area"), {1, 0}).x, 3);

    field->SetContentType(InputContent::DecimalNumber);
    // The filter works from left to right: a minus counts only at the start and a point only once,
    // so "a", the second point and the later "-" drop out.
    field->SetText("-1a2.5.-0");
    EXPECT_EQ(field->GetText(), "-12.50");
    Tap(At("Type"));
    EXPECT_FALSE(field->IsFocused());
    // Losing the focus slides the text back to its start.
    EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), Vector2());
}

TEST_F(WidgetPage, AMultilineFieldTakesEnterAndMovesBetweenLines) {
    const Handle<InputField> field = Get<InputField>("Controls/Name");
    field->SetMultiline(true);
    Tap(field);
    Type("あいう");
    PressKey(Key::Enter);
    Type("え");
    // The caret stands after one character of the second line, so going up lands after あ, at 1.
    // Going down returns it behind え, where お is added.
    PressKey(Key::UpArrow);
    EXPECT_EQ(field->CaretPosition(), 1);
    PressKey(Key::DownArrow);
    Type("お");
    EXPECT_EQ(field->GetText(), "あいう\nえお");
}

TEST_F(WidgetPage, APasswordIsNeitherShownNorCopied) {
    const Handle<InputField> field = Get<InputField>("Controls/Password");
    Tap(field);
    PressKey(Key::A, Key::LeftCtrl);
    PressKey(Key::C, Key::LeftCtrl);
    EXPECT_EQ(field->Label()->GetText(), "******");
    // This relies on the clipboard being empty before the copy.
    EXPECT_EQ(Platform::ClipboardText(), "");
}

} // namespace
} // namespace Engine
