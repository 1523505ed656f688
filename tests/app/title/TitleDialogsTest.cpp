/*
 * Taps through the title's confirmation dialogs and the consent popups, and checks which scene is
 * on top afterwards. A test pushes a scene, presses controls by their UI path, lets the screens
 * settle, and then reads the dialog text, the quit flag or a callback counter. The fixture has to
 * start the screens before a test pushes anything. Its language parameter also ends up in the
 * screenshot names, so the runs do not share a picture.
 */
#include "app/dialogs/CommonDialogScene.h"
#include "app/startup/StartupScene.h"
#include "app/startup/consent/PrivacyPolicyDialogScene.h"
#include "app/startup/consent/TermsPopScene.h"
#include "app/title/TitleScene.h"
#include "engine/core/AppInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;

/// The title's own dialogs and the two agreement popups, without a server, in each language.
class TitleDialogsTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { StartScreens(GetParam()); }

    void Screenshot(const std::string& name) { m_Screen.Screenshot(name + "-" + EnumName(GetParam())); }

    // A missing path fails the test without ending it, because ASSERT_TRUE returns only from this
    // helper. The caller then carries on with the screen unchanged.
    static void Press(std::string_view path) {
        const Handle<SceneObject> target = FindUI(path);
        ASSERT_TRUE(target) << path << " is not in view";
        Tap(target);
        SettleScreens();
    }

    static std::string DialogMessage() { return TextOfUI("Frame/Body/Message"); }

    OffScreen m_Screen;
};

INSTANTIATE_TEST_SUITE_P(, TitleDialogsTest, ::testing::Values(Language::English, Language::Japanese),
                         [](const auto& info) { return EnumName(info.param); });

// Cancelling has to lead back to the title, since the next button is looked up there. The quit
// flag is read once after the loop, which covers all three cancelled questions.
TEST_P(TitleDialogsTest, TheTitlesButtonsAskBeforeTheyAct) {
    PushScreen<TitleScene>();
    EXPECT_EQ(TextOfUI("Version"), "Version." + AppInfo::Version());
    const std::pair<const char*, std::string> buttons[] = {
        {"Corner/ClearCache", TextHolder::Get(TextIdPage::ClearCacheQuestion)},
        {"Corner/AccountReset", TextHolder::Get(TextIdPage::ConfirmAccountReset)},
        {"Corner/Quit", TextHolder::SystemTxt(TextIdSystem::CheckQuitTheGame)},
    };
    for (const auto& [button, question] : buttons) {
        Press(button);
        ASSERT_TRUE(TopScreen().Is<CommonDialogScene>()) << button;
        EXPECT_EQ(DialogMessage(), question);
        // Adding 7 skips the "Corner/" prefix, so "Corner/Quit" gives "title-Quit". A new entry in
        // the table needs a prefix of the same length.
        Screenshot(std::string("title-") + (button + 7));
        Press("Buttons/Cancel");
        EXPECT_TRUE(TopScreen().Is<TitleScene>()) << button;
    }
    EXPECT_FALSE(World::IsQuitRequested());
}

// The refusal comes first: the flag must still be false after Cancel for the later true to be the
// work of Submit.
TEST_P(TitleDialogsTest, EscapeOnTheTitleQuitsOnlyOnYes) {
    PushScreen<TitleScene>();
    PressKey(Key::Escape);
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<CommonDialogScene>());
    EXPECT_EQ(DialogMessage(), TextHolder::SystemTxt(TextIdSystem::CheckQuitTheGame));
    Press("Buttons/Cancel");
    EXPECT_FALSE(World::IsQuitRequested());

    PressKey(Key::Escape);
    SettleScreens();
    Press("Buttons/Submit");
    EXPECT_TRUE(World::IsQuitRequested());
}

// Both openings share one parameter and one counter. Ok raises the counter to 1, and it must still
// be 1 after the second window is cancelled, which shows that Cancel does not call OnOk.
TEST_P(TitleDialogsTest, ThePrivacyPolicyIsAgreedOnlyWithItsBoxTicked) {
    const auto param = Make<PrivacyPolicyDialogScene::Parameter>();
    int agreed = 0;
    param->OnOk = [&agreed] { ++agreed; };
    PushScreen<PrivacyPolicyDialogScene>(param);
    Screenshot("privacy-policy");
    EXPECT_FALSE(FindUI("Buttons/Ok")->GetComponent<Button>()->Interactable());
    Press("Body/Accept");
    EXPECT_TRUE(FindUI("Buttons/Ok")->GetComponent<Button>()->Interactable());
    Press("Buttons/Ok");
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(TopScreen().Is<PrivacyPolicyDialogScene>());

    PushScreen<PrivacyPolicyDialogScene>(param);
    Press("Buttons/Cancel");
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(TopScreen().Is<PrivacyPolicyDialogScene>());
}

TEST_P(TitleDialogsTest, TheTermsWindowClosesByItsButton) {
    PushScreen<TermsPopScene>();
    Screenshot("terms-window");
    ASSERT_TRUE(TopScreen().Is<TermsPopScene>());
    Press("Buttons/Close");
    EXPECT_FALSE(TopScreen().Is<TermsPopScene>());
}

} // namespace
} // namespace Velk
