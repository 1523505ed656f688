#include "outgame/account/login/LoginControllers.h"
#include "AccountScreens.h"
#include "app/shell/GameManager.h"
#include "app/systemui/ConnectionIndicator.h"
#include "outgame/account/menu/AccountMenuScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"

namespace Velk {
namespace {

using namespace Testing;

// The desktop's login kit is logged out of the social login and does not support the store's.
class LoginControllersTest : public AccountScreenTest {};

VELK_ACCOUNT_SUITE(LoginControllersTest);

TEST_P(LoginControllersTest, ARefusedSocialLoginFailsAndLeavesNothingRunning) {
    const auto controller = Make<FacebookLoginController>();
    const auto token = controller->GetAccessToken("process");
    ASSERT_TRUE(RunUntil([&] { return token->Completed(); }));
    EXPECT_TRUE(token->Failed());
    EXPECT_FALSE(controller->IsBusy());

    const auto loggedOut = controller->Logout(/*initialize=*/true);
    ASSERT_TRUE(RunUntil([&] { return loggedOut->Completed(); }));
    EXPECT_TRUE(loggedOut->GetValue());
    const auto disposed = controller->SafeDispose();
    EXPECT_TRUE(RunUntil([&] { return disposed->Completed(); }));
}

TEST_P(LoginControllersTest, AStoreLoginThatIsNotSupportedFailsWithItsResult) {
    const auto login = Make<SteamLoginController>()->Login();
    ASSERT_TRUE(RunUntil([&] { return login->Completed(); }));
    EXPECT_EQ(login->GetError().Message(), "ログインに失敗しました : ErrotType NOT_SUPPORT_PLATFORM");
}

TEST_P(LoginControllersTest, LinkingWithoutALoginSendsNothingAndUnlocksTheScreen) {
    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    Register();
    const auto screen = PushScreen<AccountMenuScene>();
    Press("Tabs/LinkTab");
    for (const char* service : {"Facebook/Button", "Steam/Button"}) {
        Press(service);
        RunFrames(5);
        EXPECT_FALSE(screen->IsLocked()) << service;
    }
    EXPECT_TRUE(server.Requests("/api/sns/register").empty());
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace Velk
