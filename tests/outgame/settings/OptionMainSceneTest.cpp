/*
 * Drives the settings screen by taps and key presses and compares what it shows with what the
 * store holds. The battle tab's toggles change only what the screen shows until it is left; then
 * the choices are written. A confirmed reset, by contrast, is stored while the screen stays open.
 * The tests therefore read the store both before and after leaving, and open the screen again to
 * see the stored values shown. The last test checks a view model alone, without a screen.
 */
#include "outgame/settings/OptionMainScene.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/rebind/RebindUtil.h"
#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/store/SaveData.h"
#include "outgame/settings/IngameSaveData.h"
#include "outgame/settings/KeyConfigScene.h"
#include "outgame/settings/OptionViewModels.h"
#include "presentation/sound/SoundIds.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using Ingame = IngameSaveData;

/// The settings screen over the sound and graphics managers; the store is enciphered with the development server's
/// keys.
class OptionScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Graphics/GraphicsManager")));
        sounds.AddEffect(static_cast<int32_t>(OpenSoundType::Normal), 0.1f);
        sounds.AddEffect(SE_ID::SLIDER, 0.1f);
        // The texts are English, and so is the saved choice.
        SaveData::SetInt(SaveData::Key::Language, {}, 1);
        RunFrames();
    }

    /// Taps, and lets a dialog that it opens settle.
    static void TapAndSettle(std::string_view target) {
        Tap(FindUI(target));
        SettleScreens();
    }

    Handle<OptionMainScene> Open() {
        const Handle<OptionMainScene> screen = PushScreen<OptionMainScene>();
        EXPECT_TRUE(FindUI("Buttons/Submit"));
        return screen;
    }

    // A toggle that is not found counts as off, so a false answer does not tell a hidden toggle
    // from one switched off; a tab's page has to be open before its toggles are asked.
    static bool IsOn(std::string_view toggle) {
        const Handle<SceneObject> found = FindUI(toggle);
        return found && found->GetComponent<Toggle>()->IsOn();
    }

    TestServer server;
    SoundStage sounds;
};

TEST_F(OptionScreen, EachTabShowsItsOwnPage) {
    Open();
    const struct {
        const char* tab;
        const char* row;
    } tabs[]{{"Tabs/Graphic", "GraphicPage/Rows/Brightness"},
             {"Tabs/Battle", "BattlePage/Rows/RotateMap"},
             {"Tabs/Notification", "NotificationPage/Rows/Invitations"},
             {"Tabs/System", "SystemPage/Rows/Language"},
             {"Tabs/Sound", "SoundPage/Rows/Music"}};
    for (const auto& each : tabs) {
        Tap(FindUI(each.tab));
        // Addresses tell whether the row belongs to the tab just tapped, so both loops must take
        // references: a copy would have an address of its own and never match. Five tabs against
        // five rows make 25 checks, five of them expecting a row.
        for (const auto& other : tabs)
            EXPECT_EQ(static_cast<bool>(FindUI(other.row)), &other == &each) << each.tab << " shows " << other.row;
        // Every row of the page stands inside its panel, the last one too.
        const Handle<SceneObject> row = FindUI(each.row);
        ASSERT_TRUE(row);
        const Handle<SceneObject> rows = row->Parent();
        // Screen heights grow upwards, so a row fits when its bottom edge is no lower than the
        // panel's, with half a unit of slack: with the floor at 100, a bottom at 99.5 passes and
        // one at 99 fails.
        const float floor = ScreenPointOf(rows->Parent(), {0.5f, 0}).y;
        const std::vector<Ptr<SceneObject>> children(rows->Children().begin(), rows->Children().end());
        for (const Ptr<SceneObject>& shown : children)
            if (shown->IsActiveInHierarchy())
                EXPECT_GE(ScreenPointOf(Handle<SceneObject>(shown), {0.5f, 0}).y, floor - 0.5f)
                    << shown->Path() << " runs past the bottom of " << each.tab << "'s page";
    }
}

TEST_F(OptionScreen, TheMiniMapTurnsOnceTheScreenIsLeftWithItsSwitchOnAndNotBefore) {
    for (const bool bySubmit : {true, false}) {
        SCOPED_TRACE(bySubmit ? "submit" : "escape");
        // The first round leaves the setting on in the store, so it has to be switched off again
        // before the second opens the screen.
        Ingame::SetRotateMinimapEnabled(false);
        const Handle<OptionMainScene> screen = Open();
        Tap(FindUI("Tabs/Battle"));
        EXPECT_FALSE(IsOn("RotateMap/Toggle"));
        Tap(FindUI("RotateMap/Toggle"));
        EXPECT_TRUE(IsOn("RotateMap/Toggle"));
        EXPECT_FALSE(Ingame::RotateMinimapEnabled());
        if (bySubmit)
            Tap(FindUI("Buttons/Submit"));
        else
            AppGameSceneManager::I()->Escape();
        SettleScreens();
        EXPECT_FALSE(screen);
        EXPECT_TRUE(Ingame::RotateMinimapEnabled());
    }
    Open();
    Tap(FindUI("Tabs/Battle"));
    EXPECT_TRUE(IsOn("RotateMap/Toggle")) << "the screen opens with the stored setting";
}

TEST_F(OptionScreen, TheStickGoesToItsDefaultPlaceOrToTheCustomOneByItsSwitchOnceSubmitted) {
    // Each round taps the switch once, so the stored value ends as the opposite of where it began:
    // true becomes false, then false becomes true.
    for (const bool useDefault : {true, false}) {
        SCOPED_TRACE(useDefault ? "from the default place" : "from the custom place");
        Ingame::SetUseDefaultVirtualStick(useDefault);
        Open();
        Tap(FindUI("Tabs/Battle"));
        EXPECT_EQ(IsOn("DefaultStick/Toggle"), useDefault);
        Tap(FindUI("DefaultStick/Toggle"));
        EXPECT_EQ(Ingame::UseDefaultVirtualStick(), useDefault) << "nothing is stored before the screen is left";
        TapAndSettle("Buttons/Submit");
        EXPECT_EQ(Ingame::UseDefaultVirtualStick(), !useDefault);
    }
}

TEST_F(OptionScreen, ResettingTheBattleTabRestoresTheCameraButKeepsTheLayout) {
    Ingame::SetCameraDistanceSetting(0.2f);
    Ingame::SetInGameUILayoutSetting(UILayout::TYPE_B);
    Open();
    Tap(FindUI("Tabs/Battle"));
    TapAndSettle("Buttons/Reset");
    EXPECT_TRUE(FindUIText("The Battle settings will go back to their defaults.")) << "in the screen's language";
    // This is the dialog's button, not the screen's of the same path. The reset is stored on its
    // confirmation, since the layout choice checked last can only be found while the settings are
    // still open.
    TapAndSettle("Buttons/Submit");
    EXPECT_EQ(Ingame::CameraDistanceSetting(), 0.75f);
    EXPECT_EQ(Ingame::InGameUILayoutSetting(), UILayout::TYPE_B);
    EXPECT_TRUE(IsOn("ButtonLayout/Choices/TypeB"));
}

TEST_F(OptionScreen, RefusingInvitationsPutsBackWhatEveryTabShowedAtTheOpening) {
    Open();
    Tap(FindUI("Tabs/Battle"));
    Tap(FindUI("RotateMap/Toggle"));
    Tap(FindUI("Tabs/Notification"));
    TapAndSettle("Invitations/Toggle");
    ASSERT_TRUE(FindUIText("Receive invitations as they arrive?"));
    // Refusing drops more than the invitations: the map switch, tapped on earlier in another tab,
    // is off again too. The battle tab has to be shown before that switch can be read.
    TapAndSettle("Buttons/Cancel");
    EXPECT_FALSE(IsOn("Invitations/Toggle"));
    Tap(FindUI("Tabs/Battle"));
    EXPECT_FALSE(IsOn("RotateMap/Toggle"));
}

// The battle tab's controls open the key-config pages of the keyboard and mouse and of the gamepad, once the player
// has unlocked them; their bindings act at once and are stored when the settings are left, by the header's back
// arrow as by Escape.
TEST_F(OptionScreen, TheKeyConfigPagesOpenFromTheBattleTabAndTheirBindingsAreStoredWithTheSettings) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    SceneObject::Create("Input")->AddComponent<InputManager>();
    Open();
    Tap(FindUI("Tabs/Battle"));
    for (const char* page : {"CustomStick/KeyboardMouse", "CustomStick/Controller"})
        EXPECT_FALSE(FindUI(page)->GetComponent<Button>()->IsInteractable()) << page << " before it is unlocked";
    TapAndSettle("Bar/Left/Back");

    // The unlocking flag is stored while the settings are closed, and they are opened afresh to
    // take it up.
    Store<UserFlagModel>(R"({"UserFlagId": "f56", "Type": 56, "Value": true})");
    Open();
    Tap(FindUI("Tabs/Battle"));
    TapAndSettle("CustomStick/KeyboardMouse");
    ASSERT_TRUE(TopScreen().Is<KeyConfigScene>());
    // The tap on the cell makes it wait for a key, so it has to come before the press.
    Tap(FindUI("MoveForward/Cell"));
    PressKey(Key::Q);
    RunFrames(5);
    // This text is kept to the end, where the stored bindings must equal it exactly; visiting the
    // gamepad's page in between must change nothing.
    const std::string bound = InputRebind::RebindUtil::SaveBindingOverridesAsJson(InputManager::I()->PlayerControl());
    EXPECT_THAT(bound, testing::HasSubstr("<Keyboard>/q")) << "the binding acts at once";
    TapAndSettle("Bar/Left/Back");
    ASSERT_TRUE(TopScreen().Is<OptionMainScene>());
    EXPECT_EQ(SaveData::GetString(SaveData::Key::KeyBindOverrideJson), "") << "stored only with the settings";

    TapAndSettle("CustomStick/Controller");
    ASSERT_TRUE(TopScreen().Is<KeyConfigScene>());
    EXPECT_TRUE(FindUI("Speed/Slider")) << "the gamepad's page, with the cursor's speed";
    PressKey(Key::Escape);
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<OptionMainScene>());
    TapAndSettle("Bar/Left/Back");
    EXPECT_FALSE(TopScreen().Is<OptionMainScene>());
    EXPECT_EQ(SaveData::GetString(SaveData::Key::KeyBindOverrideJson), bound);
}

TEST_F(OptionScreen, PushNotificationsAreNotOfferedYet) {
    Open();
    Tap(FindUI("Tabs/Notification"));
    TapAndSettle("Push/Toggle");
    EXPECT_TRUE(FindUIText("CommingSoon..."));
    EXPECT_FALSE(IsOn("Push/Toggle"));
}

TEST_F(OptionScreen, ChoosingTheLanguageInUseAsksNothing) {
    Open();
    Tap(FindUI("Tabs/System"));
    // English is the choice that SetUp saved, so no dialog opens here and the next tap still
    // reaches the language list.
    TapAndSettle("Languages/English");
    EXPECT_FALSE(FindUIText("Changing the language returns you to the title screen."));
    TapAndSettle("Languages/Japanese");
    EXPECT_TRUE(FindUIText("Changing the language returns you to the title screen."));
}

TEST(GraphicOptionViewModel, AFrameRateOutsideTheListReadsAsThirty) {
    for (const auto [stored, read] : {std::pair{45, 30}, {30, 30}, {60, 60}, {120, 120}, {0, 30}}) {
        const auto viewModel = Make<GraphicOptionViewModel>();
        viewModel->Setup({.frameRate = stored});
        EXPECT_EQ(viewModel->GraphicOption().frameRate, read) << stored;
    }
    // The index falls back as the rate does: 120 stands third, at index 2, while 45 is not in the
    // list and gets index 0.
    EXPECT_EQ(GraphicOptionViewModel::GetFrameRateIndex(120), 2);
    EXPECT_EQ(GraphicOptionViewModel::GetFrameRateIndex(45), 0);
}

} // namespace
} // namespace Velk
