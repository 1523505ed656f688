/*
 * Checks linking an account to a social login and a store login, first on the controllers and then
 * through the account menu. The outcome depends on the native kit installed: the desktop's own
 * refuses, LoggedOutKit offers logins that then fail, and ScriptedLoginKit hands out a token when
 * the test says so. The menu tests follow a link from the tap to the server's answer and check
 * that the screen is locked only in between.
 */
#include "outgame/account/login/LoginControllers.h"
#include "AccountScreens.h"
#include "app/shell/GameManager.h"
#include "app/systemui/ConnectionIndicator.h"
#include "devserver/Json.h"
#include "outgame/account/menu/AccountMenuScene.h"
#include "platform/desktop/DesktopLibrary.h"
#include "platform/native/NativeBridge.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"

namespace Velk {
namespace {

using namespace Testing;

// The desktop's login kit is logged out of the social login and does not support the store's.
class LoginControllersTest : public AccountScreenTest {};

/// The desktop's kit, whose logins fail as they do there, but which offers them, as a platform may whose player has
/// not logged in.
class LoggedOutKit final : public NivoraNative::DesktopLibrary {
public:
    bool OffersSocialLogin() override { return true; }
    bool OffersStoreLogin() override { return true; }
};

VELK_ACCOUNT_SUITE(LoginControllersTest);

TEST_P(LoginControllersTest, ARefusedSocialLoginFailsAndLeavesNothingRunning) {
    const auto controller = Make<FacebookLoginController>();
    const auto token = controller->GetAccessToken("process");
    ASSERT_TRUE(RunUntil([&] { return token->Completed(); }));
    EXPECT_TRUE(token->Failed());
    EXPECT_FALSE(controller->IsBusy());

    // Logging out must succeed even though the login before it was refused.
    const auto loggedOut = controller->Logout(/*initialize=*/true);
    ASSERT_TRUE(RunUntil([&] { return loggedOut->Completed(); }));
    EXPECT_TRUE(loggedOut->GetValue());
    const auto disposed = controller->SafeDispose();
    EXPECT_TRUE(RunUntil([&] { return disposed->Completed(); }));
}

TEST_P(LoginControllersTest, AStoreLoginThatIsNotSupportedFailsWithItsResult) {
    // The controller is a temporary that the test does not keep, so the login has to finish
    // without the caller holding on to it.
    const auto login = Make<SteamLoginController>()->Login();
    ASSERT_TRUE(RunUntil([&] { return login->Completed(); }));
    EXPECT_EQ(login->GetError().Message(), "ログインに失敗しました : ErrotType NOT_SUPPORT_PLATFORM");
}

TEST_P(LoginControllersTest, LinkingWithoutALoginSendsNothingAndUnlocksTheScreen) {
    // Installed before the manager and the screen exist, so both see a kit that offers the logins.
    NivoraNative::NativeBridge::SetLibrary(Make<LoggedOutKit>());
    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    Register();
    const auto screen = PushScreen<AccountMenuScene>();
    Press("Tabs/LinkTab");
    for (const char* service : {"Facebook/Button", "Steam/Button"}) {
        Press(service);
        RunFrames(5);
        // A lock left behind by the failed login would also block the Escape key below, which has
        // to close the screen.
        EXPECT_FALSE(screen->IsLocked()) << service;
    }
    EXPECT_TRUE(server.Requests("/api/sns/register").empty());
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(screen);
}

TEST_P(LoginControllersTest, ALinkHoldsTheScreenFromTheTapToTheServersAnswerAndAReleaseUndoesIt) {
    const auto kit = ScriptedLoginKit::Install();
    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    Register();
    const auto screen = PushScreen<AccountMenuScene>();
    Press("Tabs/LinkTab");
    // A service counts as linked once its button has an Unlink node.
    const auto linked = [](const char* service) { return FindUI(std::string(service) + "/Button/Unlink") != nullptr; };

    // The kit holds the token back until GiveToken, which keeps the link waiting while the second
    // tap and the back button are tried.
    Press("Facebook/Button");
    ASSERT_EQ(kit->tokenRequests, 1);
    EXPECT_TRUE(screen->IsLocked());
    Press("Facebook/Button");
    EXPECT_EQ(kit->tokenRequests, 1) << "a second tap while the first waits starts nothing";
    Press("Bar/Left/Back");
    ASSERT_TRUE(screen) << "the back button waits for the link";

    kit->GiveToken("social-token");
    AwaitServer();
    const auto links = server.Requests("/api/sns/register-facebook-account");
    ASSERT_EQ(links.size(), 1u);
    // A missing token reads as an empty string, so the comparison fails instead of throwing.
    EXPECT_EQ(DevServer::Json::from_msgpack(links[0].body).value("token", ""), "social-token");
    EXPECT_TRUE(linked("Facebook"));
    EXPECT_FALSE(screen->IsLocked());

    // The store's login needs no GiveToken, because its assertion is there at once.
    Press("Steam/Button");
    const auto storeLinks = server.Requests("/api/sns/register-steam-account");
    ASSERT_EQ(storeLinks.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(storeLinks[0].body).value("token", ""), ScriptedLoginKit::STORE_ASSERTION);
    EXPECT_TRUE(linked("Steam"));
    EXPECT_FALSE(screen->IsLocked());
    Screenshot("account-linked");

    for (const char* service : {"Facebook", "Steam"}) {
        // On a linked service the same button starts the release, which is carried out only after
        // Submit confirms it.
        Press(std::string(service) + "/Button");
        Screenshot(std::string("account-release-") + service);
        Press("Buttons/Submit");
        EXPECT_FALSE(linked(service)) << service;
    }
    EXPECT_EQ(server.Requests("/api/sns/unregister-facebook-account").size(), 1u);
    EXPECT_EQ(server.Requests("/api/sns/unregister-steam-account").size(), 1u);
    EXPECT_EQ(kit->tokenRequests, 1) << "a release asks for no token";
    Press("Bar/Left/Back");
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace Velk
