/*
 * Drives the parental lock screen and its two password popups by pressing buttons and filling
 * fields by path. One test takes the lock from off to on and back, comparing the switch's picture
 * with the stored user setting. The other opens the password popup alone with its own callbacks,
 * to see what validation, cancelling and submitting report.
 */
#include "AccountScreens.h"
#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/ui/widgets/Selectable.h"
#include "outgame/account/parental/ParentalSettingScene.h"
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"
#include "outgame/account/parental/RegisterPasswordDialogScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"

namespace Velk {
namespace {

using namespace Testing;

class ParentalSettingTest : public AccountScreenTest {
protected:
    void SetUp() override { Register(); }

    // The two state objects must exclude each other: the check fails when both or neither are
    // found, so true also means that Off is hidden.
    static bool SwitchShowsOn() {
        EXPECT_NE(static_cast<bool>(FindUI("Switch/State/On")), static_cast<bool>(FindUI("Switch/State/Off")));
        return static_cast<bool>(FindUI("Switch/State/On"));
    }
    static bool IsParentPassword() { return UserManager::I()->My()->Setting()->IsParentPassword; }
};

VELK_ACCOUNT_SUITE(ParentalSettingTest);

TEST_P(ParentalSettingTest, APasswordTurnsTheLockOnAndOnlyThatPasswordTurnsItOff) {
    const auto screen = PushScreen<ParentalSettingScene>();
    Screenshot("parental-off");
    EXPECT_FALSE(SwitchShowsOn());

    Press("Switch");
    ASSERT_TRUE(TopScreen().As<RegisterPasswordDialogScene>());
    Screenshot("parental-register");
    Press("Cancel");
    EXPECT_EQ(TopScreen(), screen);
    EXPECT_FALSE(SwitchShowsOn());

    Press("Switch");
    EXPECT_FALSE(FindUI("Buttons/Ok")->GetComponent<Selectable>()->Interactable());
    Fill("Body/Input", "guardian");
    // Two letters are swapped, so the texts have equal length and differ in their content alone.
    Fill("Body/Confirm", "guardain");
    Press("Buttons/Ok");
    EXPECT_FALSE(DismissAlert().empty());
    ASSERT_TRUE(TopScreen().As<RegisterPasswordDialogScene>()) << "a refused password keeps the popup open";

    // The first field is not filled again, so success here also needs the popup to have kept its
    // text.
    Fill("Body/Confirm", "guardian");
    Press("Buttons/Ok");
    EXPECT_EQ(TopScreen(), screen);
    EXPECT_TRUE(IsParentPassword());
    EXPECT_TRUE(SwitchShowsOn());
    Screenshot("parental-on");

    Press("Switch");
    ASSERT_TRUE(TopScreen().As<PasswordInputFieldDialogScene>());
    Screenshot("parental-password");
    Fill("Body/Input", "guardia");
    Press("Buttons/Ok");
    EXPECT_FALSE(DismissAlert().empty());
    EXPECT_TRUE(SwitchShowsOn());

    // After a wrong password the unlocking starts again from the switch, while the refused
    // registration above went on in its open popup.
    Press("Switch");
    Fill("Body/Input", "guardian");
    Press("Buttons/Ok");
    EXPECT_EQ(TopScreen(), screen);
    EXPECT_FALSE(IsParentPassword());
    EXPECT_FALSE(SwitchShowsOn());

    Press("Bar/Left/Back");
    EXPECT_FALSE(screen);
}

TEST_P(ParentalSettingTest, ThePasswordPopupReportsACancelAndKeepsARejectedText) {
    std::vector<std::string> events;
    const auto parameter = Make<PasswordInputFieldDialogScene::Parameter>();
    parameter->onCancel = [&] { events.emplace_back("cancel"); };
    parameter->onSubmit = [&](const std::string& text) { events.push_back(text); };
    // An empty result lets the text through. "abc" has three characters and gives "short", while
    // "abcd" has four and passes.
    parameter->onValidate = [](const std::string& text) { return text.size() < 4 ? std::string("short") : ""; };

    const auto popup = PushScreen<PasswordInputFieldDialogScene>(parameter);
    Fill("Body/Input", "abc");
    Press("Buttons/Ok");
    EXPECT_EQ(TextOfUI("Body/Message"), "short");
    Press("Submit");
    ASSERT_EQ(TopScreen(), popup);
    EXPECT_TRUE(events.empty());
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(popup);

    // The parameter is used again, so events gathers from both popups: "cancel" from Escape in the
    // first, "abcd" from the second.
    PushScreen<PasswordInputFieldDialogScene>(parameter);
    Fill("Body/Input", "abcd");
    Press("Buttons/Ok");
    EXPECT_EQ(events, (std::vector<std::string>{"cancel", "abcd"}));
}

} // namespace
} // namespace Velk
