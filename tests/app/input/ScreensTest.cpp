/*
 * Runs the gamepad cursor, the key-config pages and the stick layout screen through real layouts,
 * with simulated pad, key and touch input. PadScreenTest opens the cursor's layout over the shell
 * and gives helpers to steer it and to read its guide strip and key icons; StickScreenTest does
 * the same for the stick screen and its stored setting. HostScene puts a given layout on the
 * screen stack, so that a page can be tested without the scene that normally owns it. Input needs
 * frames to take effect, so the tests run or settle the screens before they read a result.
 */
#include "InputTest.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/keyconfig/InputKeyIcon.h"
#include "app/input/keyconfig/KeyConfigViewModel.h"
#include "app/input/pad/UIGamePadButton.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/input/sticks/VirtualStickCustomizeScene.h"
#include "app/systemui/SystemUI.h"
#include "app/widgets/toggles/UIToggleGroup.h"
#include "engine/core/strings/Strings.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/store/SaveData.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using InputRebind::VelkInputBindingConfigurator;
using SettingData = UIInputVirtualStick::VirtualStickSettingData;
using enum GamepadButton;

/// Shows a layout with a view model, as the host of a key-config page would.
struct HostParam final : Object {
    HostParam(std::string layout, Ptr<ViewModel> viewModel)
        : layout(std::move(layout)), viewModel(std::move(viewModel)) {}

    std::string layout;
    Ptr<ViewModel> viewModel;
};

class HostScene final : public UIScene<HostParam> {
    Routine OnCreateSceneImpl() override {
        const Ptr<UIInstance> page = OpenUI(Param()->layout, false);
        // Layouts that bind to nothing are hosted with a null view model.
        if (Param()->viewModel)
            page->SetViewModel(Param()->viewModel);
        // Nothing is awaited here, so this statement is what makes the function a coroutine and
        // lets it return a Routine.
        co_return;
    }
};
VELK_REGISTER(HostScene) {}

/// The shell with the gamepad's cursor, whose layout the boot would load, and a gamepad for its device.
class PadScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The input lock turns on the out-of-game map, which the cursor's submit handler is
        // registered on. It is kept in a field so that it lasts for the whole test.
        menuLock = input->InputLock();
        locker = AppGameSceneManager::I()->GetComponent<UIPadInputGuideLocker>();
        UIManager::I()->GetSystemUI()->LoadAndOpen("System/UIPadInput", SystemUI::Priority::UINotification);
        // The cursor is looked up only after the layout has had frames to load and open.
        RunFrames(10);
        cursor = UIPadInputController::Find()->GetUIPadInput();
        cursor->SetDevice(PointerDeviceType::Gamepad);
    }

    Vector2 CursorPoint() const { return ScreenPointOf(cursor->GetSceneObject()->Find("Bounds/Cursor")); }

    void SteerTo(const Handle<SceneObject>& target) {
        // The aim is taken anew at each call, because the cursor moves in between. Half tilt keeps
        // it slow enough to stop near the target, and less than 15 away counts as arrived.
        const auto steer = [&] {
            const Vector2 offset = ScreenPointOf(target) - CursorPoint();
            pad.LeftStick(offset.Normalized() * 0.5f);
            return offset.Magnitude() < 15;
        };
        ASSERT_TRUE(RunUntil(steer, 10));
        // Without centring the stick the cursor would drift on, off the target it has just
        // reached.
        pad.LeftStick({});
    }

    // Gives the labels in the guide strip in order, joined by commas. A strip that is switched off
    // reads as an empty string, the same as one without entries.
    std::string Guide() const {
        std::vector<std::string> texts;
        if (const Handle<SceneObject> strip = cursor->GetSceneObject()->Find("Guide"); strip->IsActiveSelf()) {
            for (const auto& entry : strip->GetComponentsInChildren<UIGamePadButton>())
                texts.push_back(entry->GetSceneObject()->Find("Text")->GetComponent<Text>()->GetText());
        }
        return Strings::Join(texts, ", ");
    }

    // The name of the icon's sprite tells which key a cell shows; the pages add "Error" to it for
    // a key that collides with another.
    static std::string KeyOf(const std::string& cell) {
        return FindUI(cell + "/Key")->GetComponent<Image>()->GetSprite()->Name();
    }

    // Fields are built in this order and before SetUp, so the manager is already running when the
    // pad appears.
    OffScreen screen;
    Handle<InputManager> input = StartInput();
    Pad pad;
    Ptr<LockHandle> menuLock;
    Ptr<UIPadInputGuideLocker> locker;
    Handle<UIPadInput> cursor;
};

TEST_F(PadScreenTest, TheCursorWorksADialog) {
    const auto log = Make<EventLog>();
    const auto ask = [&] {
        CommonDialogParam::YesNo("Confirm", "Set out?")
            ->DisableGamePadShortCut()
            ->OnSubmit({log, [&] { log->Add("yes"); }})
            ->OnComplete({log, [&] { log->Add("closed"); }})
            ->Show();
        SettleScreens();
    };
    ask();
    EXPECT_EQ(Guide(), "Confirm, Back");
    SteerTo(FindUI("Buttons/Submit"));
    screen.Screenshot("pad-cursor");
    pad.Press(South);
    SettleScreens();
    // The submit handler runs before the completion handler, and the order of the words checks
    // that.
    EXPECT_EQ(log->Take(), "yes closed");
    EXPECT_EQ(Guide(), "");

    ask();
    // Backing out completes the dialog without submitting it, so "yes" must be missing.
    pad.Press(East);
    SettleScreens();
    EXPECT_EQ(log->Take(), "closed");
}

TEST_F(PadScreenTest, TheCursorKeepsItsSpeedAndItsBounds) {
    cursor->Initalize(true, {}, Make<GamePadControllInfo>());
    pad.LeftStick({1, 0});
    const float before = cursor->GetCurrentCursorPosition().x;
    RunFrames(30);
    // Full tilt moves the cursor 400 units in 30 frames; the start is subtracted, so its place
    // doesn't matter.
    EXPECT_NEAR(cursor->GetCurrentCursorPosition().x - before, 400, 1);
    pad.LeftStick({1, 1});
    // Long enough at full tilt to reach the corner, where the cursor has to stop exactly, not
    // merely nearby.
    RunSeconds(2);
    EXPECT_EQ(cursor->GetCurrentCursorPosition(), Vector2(636, 356));
}

TEST_F(PadScreenTest, HandlersAreRegisteredOnceWhileTheCursorIsUnseen) {
    const auto hidden = Spawn("UI/System/UIPadInput")->GetComponent<UIPadInput>();
    const Action<InputContext>& submit = input->OutGameUI().Submit()->onPerformed;
    // Counted after the second cursor is spawned, because the fixture's own cursor may have
    // handlers on the same map. From here one more is allowed, however often the device or the
    // visibility changes, and Release must take that one away again.
    const std::size_t before = submit.Count();
    hidden->SetDevice(PointerDeviceType::Gamepad);
    hidden->Initalize(true, {}, Make<GamePadControllInfo>());
    hidden->Hide();
    hidden->SetDevice(PointerDeviceType::Touchscreen);
    hidden->Show();
    hidden->ShowMouseCursor();
    hidden->HideMouseCursor();
    EXPECT_EQ(submit.Count(), before + 1);
    hidden->Release();
    EXPECT_EQ(submit.Count(), before);
}

TEST_F(PadScreenTest, AnAlertsGuideGivesWayEvenToNoInfo) {
    const auto alert = Make<GamePadControllInfo>();
    alert->buttonInfoList = {{GamePadIconType::A, TextIdSystem::GPOK}};
    alert->isDisableEscape = true;
    // An alert's guide covers the screen's own, and Pop brings back what was there: the standard
    // entries for an empty info, nothing at all for a null one.
    for (const bool screenHasInfo : {false, true}) {
        cursor->Initalize(true, {}, screenHasInfo ? Make<GamePadControllInfo>() : nullptr);
        EXPECT_TRUE(cursor->Push(alert));
        EXPECT_EQ(Guide(), "OK");
        cursor->Pop();
        EXPECT_EQ(Guide(), screenHasInfo ? "Confirm, Back" : "");
    }
    // Without a pad there is nobody to guide, and Push reports that by returning false.
    pad.Unplug();
    EXPECT_FALSE(cursor->Push(alert));
}

TEST_F(PadScreenTest, MappedButtonsTapTheirControlsAndJoinTheGuide) {
    // The button is mapped to B, which is East on the pad, so its label takes the place of Back in
    // the guide. The list's content is 9000 tall, to leave room for scrolling.
    Resources::Add("UI/Mapped.json", R"({
        "RectTransform": {"anchor": "Fill"},
        "GamePadControlUI": {"enableMenuLongTap": true},
        "/List": {"template": "UI/Kit/ScrollView", "/Viewport/Content": {"RectTransform": {"sizeDelta": [0, 9000]}}},
        "/Go": {"template": "UI/Kit/Button", "UIGamePadSpecificButton": {"key": "B", "textIdSystem": "GPDeparture"}}
    })");
    const auto host = PushScreen<HostScene>(Make<HostParam>("Mapped", nullptr));
    const auto log = Make<EventLog>();
    log->Watch(FindUI("Go")->GetComponent<Button>()->onClick, "go");
    EXPECT_EQ(Guide(), "Confirm, Details, Set Out");
    pad.Press(East);
    EXPECT_EQ(log->Take(), "go");
    // The mapped press must not also act as Back, which would have closed the host.
    EXPECT_TRUE(host->IsActive());

    pad.RightStick({0, -1});
    RunFrames(30);
    EXPECT_NEAR(FindUI("List")->GetComponent<ScrollRect>()->Content()->AnchoredPosition().y, 1000, 50);

    // The tutorial state narrows the guide to the Y button, whose entry here is Details.
    EXPECT_TRUE(cursor->SetTutorialState(std::nullopt, GamePadIconType::Y));
    EXPECT_EQ(Guide(), "Details");

    // The handle allows the guide only in the scenes it lists. It is held in a local until the
    // test ends, so the host pushed next is a scene where the cursor must stay hidden.
    const auto onlyElsewhere = locker->GetLockHandle({typeid(VirtualStickCustomizeScene)});
    PushScreen<HostScene>(Make<HostParam>("Mapped", nullptr));
    EXPECT_FALSE(cursor->IsVisible());
}

TEST_F(PadScreenTest, ShouldersStepThroughTheUsableTabsAndWrap) {
    Resources::Add("UI/Tab.json", R"({
        "RectTransform": {}, "Image": {}, "UIToggleObject": {},
        "Button": {"onClick": [{"target": "#.:UIToggleObject", "method": "On"}]}
    })");
    // B is switched off, so the shoulders must pass over index 1. Three steps to the right give 2,
    // 3 and, past the end, 0; one step to the left from there wraps to 3.
    Resources::Add("UI/Tabs.json", R"({
        "RectTransform": {"anchor": "Fill"},
        "GamePadControlUI": {},
        "/Bar": {
            "RectTransform": {},
            "HorizontalLayoutGroup": {},
            "/A": "UI/Tab", "/B": {"template": "UI/Tab", "active": false}, "/C": "UI/Tab", "/D": "UI/Tab",
            "UIToggleGroup": {
                "toggles": ["#A:UIToggleObject", "#B:UIToggleObject", "#C:UIToggleObject", "#D:UIToggleObject"]
            },
            "UIGamePadSpecificToggleGroup": {
                "toggleGroup": "#Bar:UIToggleGroup", "prevKey": "LB", "nextKey": "RB", "textIdSystem": "GPTabChange"
            }
        }
    })");
    PushScreen<HostScene>(Make<HostParam>("Tabs", nullptr));
    EXPECT_EQ(Guide(), "Confirm, Back, Switch Tab");
    for (const auto [button, tab] :
         {std::pair{RightShoulder, 2}, {RightShoulder, 3}, {RightShoulder, 0}, {LeftShoulder, 3}}) {
        pad.Press(button);
        EXPECT_EQ(FindUI("Bar")->GetComponent<UIToggleGroup>()->CurrentActiveIndex(), tab);
    }
}

TEST_F(PadScreenTest, TheGamepadPageRebindsAndMarksCollisions) {
    const auto config = Make<VelkInputBindingConfigurator>(input->PlayerControl(), true);
    const auto page = Make<KeyConfigGamepadViewModel>();
    page->Setup(config, 0.2f);
    // The page only raises the event; the reset itself comes from the configurator, joined to it
    // here.
    page->OnClickDefault.Add(config, &VelkInputBindingConfigurator::ResetOverrides);
    PushScreen<HostScene>(Make<HostParam>("New/Option/UIKeyConfigGamepad", page));

    // A tap puts the cell into editing, and the next button pressed becomes its binding.
    Tap(FindUI("Step/Cell"));
    EXPECT_TRUE(FindUI("Step/Cell/Editing"));
    pad.Press(West);
    RunFrames(5);
    // Step now shares West with Attack, so both cells are marked. LongTapSkill shows West too but
    // stays unmarked: sharing a button with it is no collision.
    EXPECT_EQ(KeyOf("Step/Cell"), "buttonWestError");
    EXPECT_EQ(KeyOf("Attack/Cell"), "buttonWestError");
    EXPECT_EQ(KeyOf("LongTapSkill/Cell"), "buttonWest");
    screen.Screenshot("key-config-gamepad");

    // The remove function is given no cell; the cursor has to rest on the one that is meant.
    SteerTo(FindUI("Step/Cell"));
    cursor->InvokePCFunction(PCKeyFunctionType::KeybindRemove);
    EXPECT_EQ(KeyOf("Step/Cell"), "None");
    Tap(FindUI("Default"));
    EXPECT_EQ(KeyOf("Step/Cell"), "buttonSouth");
    // Default also resets the speed: the page was set up with 0.2, and the slider must now show
    // 0.5.
    EXPECT_EQ(FindUI("Speed/Slider")->GetComponent<Slider>()->GetValue(), 0.5f);
}

TEST_F(PadScreenTest, TheKeyboardPageShowsKeysByTheirLabels) {
    const auto page = Make<KeyConfigKeyboardViewModel>();
    page->Setup(Make<VelkInputBindingConfigurator>(input->PlayerControl(), false));
    PushScreen<HostScene>(Make<HostParam>("New/Option/UIKeyConfigKeyboard", page));
    Tap(FindUI("MoveForward/Cell"));
    PressKey(Key::Q);
    RunFrames(5);
    EXPECT_EQ(KeyOf("MoveForward/Cell"), "QError");
    EXPECT_EQ(KeyOf("Minimon1/Cell"), "QError");
    screen.Screenshot("key-config-keyboard");

    // From here every key is labelled "A", so the path for Q must give the label and not the name
    // in the path, as on a keyboard whose layout prints another letter there.
    SetKeyLabels([](int) { return std::string("A"); });
    EXPECT_EQ(InputKeyIconAsset::ConvertPathToKey("<Keyboard>/q"), "A");
}

class StickScreenTest : public ScreenTest {
protected:
    void Open() { PushScreen<VirtualStickCustomizeScene>(Make<VirtualStickCustomizeScene::SceneParam>()); }
    static bool IsOpen() { return TopScreen().Is<VirtualStickCustomizeScene>(); }
    static void Press(std::string_view button) {
        Tap(FindUI(button));
        SettleScreens();
    }
    static void DragStickBy(Vector2 offset) {
        // Both ends are measured from where the stick is now, so drags add up.
        Drag(ScreenPointOf(FindUI("Stick")), ScreenPointOf(FindUI("Stick")) + offset);
    }
    // Stores a place away from the default along with the scale, so that a test can tell a stored
    // layout from a reset one.
    static void Store(float scale) {
        SaveData::SetData(SaveData::Key::BattleSetting, UIInputVirtualStick::VirtualStickSaveDataKey(),
                          SettingData{{300, 250, 0}, scale});
    }

    OffScreen screen;
};

TEST_F(StickScreenTest, NothingIsStoredWithoutAConfirmedOk) {
    Open();
    // With nothing changed, Ok closes the screen at once, without a question.
    Press("Controls/Ok");
    EXPECT_FALSE(IsOpen());
    Open();
    DragStickBy({900, 0});
    // The drag asks for 900 but the stick stops at the edge of its allowed area.
    EXPECT_NEAR(ScreenPointOf(FindUI("Stick")).x, 496, 0.1);
    Press("Header/Back");
    // Leaving with a change asks first; confirming closes the screen and discards the change.
    Press("Buttons/Submit");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(SettingData::Load());
}

TEST_F(StickScreenTest, AfterAResetOkStoresWhatIsShown) {
    Store(1.2f);
    Open();
    // The percentage is not the scale itself: a scale of 1.2 reads as 70.0%.
    EXPECT_EQ(TextOfUI("Percent"), "70.0%");
    Press("Controls/Reset");
    Press("Buttons/Submit");
    DragStickBy({-40, 0});
    screen.Screenshot("stick-layout");
    Press("Controls/Ok");
    Press("Buttons/Submit");
    // The reset puts the stick back at x 190, and the drag takes off 40. Had the stored 300
    // survived the reset, this would be 260.
    EXPECT_NEAR(SettingData::Load().value().Position.x, 150, 0.1);
    EXPECT_EQ(SettingData::Load().value().Scale, 1);

    Open();
    Press("Controls/Reset");
    Press("Buttons/Submit");
    Press("Controls/Ok");
    Press("Buttons/Submit");
    // Ok on an untouched reset removes the stored setting instead of writing the default values,
    // so Load comes back empty.
    EXPECT_FALSE(SettingData::Load());
}

} // namespace

} // namespace Velk
