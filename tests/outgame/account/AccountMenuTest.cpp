/*
 * Plays through the account menu as a player would, in both languages: issuing a transfer code,
 * looking at the services to link, and deleting the account. Each test opens the menu, presses
 * buttons by their path, and then compares the dialogs with the requests the server received and
 * the code stored on the device. The password rules and the stored code are also tested directly,
 * without the screen.
 */
#include "AccountScreens.h"
#include "app/shell/GameManager.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Selectable.h"
#include "net/store/SaveData.h"
#include "outgame/account/menu/AccountMenuScene.h"
#include "outgame/account/menu/PasswordInputScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/services/Texts.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;

class AccountMenuTest : public AccountScreenTest {
protected:
    void SetUp() override {
        SceneObject::Create("GameManager")->AddComponent<GameManager>();
        Register();
    }

    /// Asks for a code with the password, and returns the code that the dialog shows.
    static std::string IssueCode(const std::string& password) {
        // Walks the whole path: confirm, enter the password twice, and read the dialog before
        // closing it. No valid code may be stored beforehand, or the menu would show that one and
        // never ask for a password.
        Press("Issue");
        Press("Submit");
        EXPECT_TRUE(TopScreen().As<PasswordInputScene>());
        Fill("Body/Input", password);
        Fill("Body/Confirm", password);
        Press("Buttons/Ok");
        const std::string message = TextOfUI("Body/Message");
        Press("Submit");
        const auto cache = AccountMenuScene::CodeCache::Load();
        // The code is read from the store but counts only if the dialog shows it too. Otherwise
        // the failure is recorded and the empty result lets the caller stop.
        if (!cache || message.find(cache->Code) == std::string::npos) {
            ADD_FAILURE() << "The dialog does not show the stored code: " << message;
            return {};
        }
        return cache->Code;
    }
};

VELK_ACCOUNT_SUITE(AccountMenuTest);

TEST(AccountMenuPasswordTest, ThePasswordMustMatchAndHaveEightToThirtyTwoCharacters) {
    // The expected messages are written out in Japanese, so the texts are loaded in that language.
    Testing::LoadTexts(Multilingual::Language::Japanese);
    const std::string mismatch = "二つの入力されたパスワードが一致していません。";
    const std::string length = "パスワードは8文字以上、32文字以下で入力してください。";
    // Both limits are tested on either side: 7 and 33 fail, 8 and 32 pass. A mismatch is reported
    // before a wrong length, as "ab" and "abc" show, being both too short and different. An empty
    // message means the password is accepted.
    const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
        {{std::string(7, 'a'), std::string(7, 'a')}, length},
        {{std::string(8, 'a'), std::string(8, 'a')}, ""},
        {{std::string(32, 'a'), std::string(32, 'a')}, ""},
        {{std::string(33, 'a'), std::string(33, 'a')}, length},
        {{"passwords", "passworts"}, mismatch},
        {{"ab", "abc"}, mismatch},
        {{"ひらがなひらがな", "ひらがなひらがな"}, ""},
    };
    for (const auto& [texts, error] : cases) {
        EXPECT_EQ(AccountMenuScene::ValidatePassword(texts.first, texts.second), error) << texts.first;
    }
}

// First fails to get a code, with Escape and a short password, then issues one, sees it again from
// the store, and finally lets it expire.
TEST_P(AccountMenuTest, AnIssuedCodeIsShownAgainUntilItExpires) {
    PushScreen<AccountMenuScene>();
    Screenshot("account-code");
    Press("Issue");
    Screenshot("account-issue-confirm");
    Press("Submit");
    Screenshot("account-password");
    PressKey(Key::Escape);
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<PasswordInputScene>()) << "the popup refuses Escape";
    Fill("Body/Input", "short");
    Fill("Body/Confirm", "short");
    Press("Buttons/Ok");
    EXPECT_EQ(TextOfUI("Body/Message"), TextHolder::SystemTxt(TextIdSystem::TransferPasswordLength));
    Press("Submit");
    ASSERT_TRUE(TopScreen().As<PasswordInputScene>()) << "a refused password keeps the popup open";
    Press("Cancel");
    // The short password was refused on the device, so the server has heard nothing so far.
    EXPECT_TRUE(server.Requests("/api/sns/create-migration-number").empty());

    const std::string code = IssueCode("correct horse");
    ASSERT_EQ(code.size(), 12u);
    const auto cache = AccountMenuScene::CodeCache::Load();
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->Code, code);
    EXPECT_EQ(SaveData::GetString(SaveData::Key::AccountCodeCache, "AccountCode").find(code), std::string::npos)
        << "the stored code is sealed";

    Press("Issue");
    Screenshot("account-code-again");
    EXPECT_NE(TextOfUI("Body/Message").find(code), std::string::npos) << "a valid code is shown without a password";
    Press("Submit");
    // Still the one request from before: the second showing came from the stored code.
    EXPECT_EQ(server.Requests("/api/sns/create-migration-number").size(), 1u);

    // A copy of the valid code, expired one second ago, replaces the stored one. The menu must
    // look at the expiry and not merely at whether a code exists.
    AccountMenuScene::CodeCache expired = *cache;
    expired.ExpiredAt = DateTime::UtcNow().AddSeconds(-1);
    expired.Store();
    Press("Issue");
    EXPECT_TRUE(FindUI("Buttons/Cancel")) << "an expired code offers a new one";
}

TEST_P(AccountMenuTest, TheLinkTabOffersNoServiceThatTheDesktopCannotLink) {
    PushScreen<AccountMenuScene>();
    Press("Tabs/LinkTab");
    for (const char* service : {"Rows/Facebook", "Rows/Steam", "Rows/Apple"})
        EXPECT_FALSE(FindUI(service)) << service;
}

TEST_P(AccountMenuTest, ALoginKitThatCanLinkOffersBothServices) {
    // Installed before the menu opens, so that the screen meets this kit from the start.
    ScriptedLoginKit::Install();
    PushScreen<AccountMenuScene>();
    Press("Tabs/LinkTab");
    EXPECT_TRUE(FindUI("Rows/Facebook"));
    EXPECT_TRUE(FindUI("Rows/Steam"));
    EXPECT_FALSE(FindUI("Rows/Apple")) << "no kit here signs in with the phone's own account";
}

TEST_P(AccountMenuTest, AnUnreadableCacheCountsAsNone) {
    // Text that cannot be unsealed must load as no code at all, and must not prevent a new one
    // from being stored over it.
    SaveData::SetString(SaveData::Key::AccountCodeCache, "AccountCode", "not sealed at all");
    EXPECT_FALSE(AccountMenuScene::CodeCache::Load());
    AccountMenuScene::CodeCache cache{.Code = "abcdefabcdef",
                                      .ExpiredAt = DateTime(2030, 1, 2, 3, 4, 5, DateTimeKind::Utc)};
    cache.Store();
    const auto loaded = AccountMenuScene::CodeCache::Load();
    ASSERT_TRUE(loaded);
    // Compared in universal time, so the test does not depend on the kind of time in which the
    // value is loaded.
    EXPECT_EQ(loaded->ExpiredAt.ToUniversalTime(), cache.ExpiredAt);
}

TEST_P(AccountMenuTest, DeletingNeedsAllFiveConditionsEachTimeTheTabOpens) {
    PushScreen<AccountMenuScene>();
    Press("Tabs/DeleteTab");
    Screenshot("account-delete");
    const auto deleteButton = [] { return FindUI("DeletePage/Delete")->GetComponent<Selectable>(); };
    // The button is checked before each tick, so it is seen disabled with zero to four conditions
    // met and enabled only after the fifth.
    for (int check = 1; check <= 5; ++check) {
        EXPECT_FALSE(deleteButton()->Interactable()) << check;
        Press(Format("Conditions/Check{0}", check));
    }
    EXPECT_TRUE(deleteButton()->Interactable());

    Press("Tabs/LinkTab");
    Screenshot("account-link");
    Press("Tabs/DeleteTab");
    // Leaving the tab has cleared the ticks, which is why all five are pressed again below.
    EXPECT_FALSE(deleteButton()->Interactable());

    for (int check = 1; check <= 5; ++check) {
        Press(Format("Conditions/Check{0}", check));
    }
    Press("DeletePage/Delete");
    EXPECT_EQ(TextOfUI("Body/Message"), TextHolder::SystemTxt(TextIdSystem::AccountDeleteCaution));
    Press("Buttons/Cancel");
    // Even with every condition ticked, cancelling the last warning sends nothing.
    EXPECT_TRUE(server.Requests("/api/user/resign").empty());
}

TEST_P(AccountMenuTest, DeletingTheAccountForgetsEverythingSavedAndItsTransferCode) {
    PushScreen<AccountMenuScene>();
    // There must be a stored code, or its absence at the end would prove nothing.
    ASSERT_FALSE(IssueCode("correct horse").empty());
    Press("Tabs/DeleteTab");
    for (int check = 1; check <= 5; ++check) {
        Press(Format("Conditions/Check{0}", check));
    }
    Press("DeletePage/Delete");
    // However late the answer, it is awaited.
    server->Misbehave("/api/user/resign", Fault::Delay(std::chrono::milliseconds(300)));
    // Press waits for the server, so the delayed answer has arrived and been handled before the
    // checks that follow.
    Press("Buttons/Submit");
    EXPECT_EQ(server.Requests("/api/user/resign").size(), 1u);
    EXPECT_FALSE(AccountMenuScene::CodeCache::Load());
    EXPECT_TRUE(SaveData::GetString(SaveData::Key::AuthToken).empty());
}

} // namespace
} // namespace Velk
