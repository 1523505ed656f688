/*
 * Drives the sub menu through real taps on a stack of screens, with a plain screen underneath and
 * a test server answering requests. SetUp builds the surroundings the menu acts on, namely the
 * game manager, a signed-in player, the main camera and the lower screen, and Open then pushes the
 * menu on top. Tests tap entries by their layout path, let the screens settle, and look at which
 * screen is on top. Stored records stand for the player's flags and badges, so when they are
 * stored relative to Open decides what the menu shows.
 */
#include "outgame/home/submenu/SubMenuScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/registry/Database.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/flow/InGameScene.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/dictionary/MonsterDictionaryTopScene.h"
#include "outgame/friends/FriendListScene.h"
#include "outgame/home/submenu/SubMenuViewModel.h"
#include "outgame/presents/PresentBoxMainScene.h"
#include "outgame/profile/ProfileScene.h"
#include "outgame/sale/SaleItemTopScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Lies under the sub menu and counts the invitations that reach it.
struct BelowSubMenu : AppGameScene {
    bool OnInvite(const Value&) {
        ++invitations;
        return true;
    }
    int invitations = 0;
};

// Binds the invitation event to OnInvite, which is how a dispatched event finds its way to this
// screen.
VELK_REGISTER(BelowSubMenu) {
    VELK_SCENE_EVENT(InGameScene::Event::OpenMultiInviteByNotification, OnInvite);
}

// The server is a member, so it already exists when SetUp signs the player in.
struct SubMenuSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        // The screens that the menu opens ask the server for what they show.
        SignInNewPlayer();
        camera = SceneObject::Create("MainCamera")->AddComponent<Camera>();
        camera->isMain = true;
        // Pushed before the menu so that closing the menu has a known screen to return to, and so
        // that events passed down have a listener.
        below = PushScreen<BelowSubMenu>();
    }

    void Open() {
        const auto param = Make<SubMenuSceneParam>();
        param->OnComplete = [this] { ++completed; };
        // The handle is kept to compare with the top screen later and to see the menu go: it turns
        // false once the scene is destroyed.
        menu = PushScreen<SubMenuScene>(Value(param));
        SettleScreens();
        ASSERT_EQ(TopScreen().As<SubMenuScene>(), menu);
    }

    // Reads the button in the layout rather than the view model, so it covers the binding between
    // them. The entry must be present in the current layout.
    bool IsInteractable(std::string_view entry) { return FindUI(entry)->GetComponent<Button>()->IsInteractable(); }

    Handle<Camera> camera;
    Handle<BelowSubMenu> below;
    Handle<SubMenuScene> menu;
    int completed = 0;
    TestServer server;
};

TEST_F(SubMenuSceneTest, WhileOpenTheGameIsPausedAndClosingBringsItBackAndTellsTheOpener) {
    Open();
    EXPECT_TRUE(GameManager::I()->IsPausing());
    EXPECT_FALSE(camera->IsEnabled()) << "the main camera is off under the menu";
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<BelowSubMenu>(), below);
    EXPECT_FALSE(GameManager::I()->IsPausing());
    EXPECT_TRUE(camera->IsEnabled());
    // Exactly one call is expected, and only after the menu has gone; Open itself must not trigger
    // it.
    EXPECT_EQ(completed, 1);
}

TEST_F(SubMenuSceneTest, EachEntryPushesItsScreenAndComesBackToTheMenu) {
    // ListAndSell takes taps only with this flag set, so it is stored before the menu opens.
    Store<UserFlagModel>(R"({"UserFlagId": "f41", "Type": 41, "Value": true})");
    Open();
    struct Case {
        const char* entry;
        std::function<bool(const Handle<AppGameScene>&)> opened;
    };
    // The lambdas take a generic parameter, which makes the type of top dependent; that is why As
    // needs the template keyword.
    const Case cases[] = {
        {"Entries/Dictionary", [](const auto& top) { return bool(top.template As<MonsterDictionaryTopScene>()); }},
        {"Entries/ListAndSell", [](const auto& top) { return bool(top.template As<SaleItemTopScene>()); }},
        {"Entries/Profile", [](const auto& top) { return bool(top.template As<ProfileScene>()); }},
        {"Entries/Present", [](const auto& top) { return bool(top.template As<PresentBoxMainScene>()); }},
        {"Entries/Friend", [](const auto& top) { return bool(top.template As<FriendListScene>()); }},
    };
    for (const Case& test : cases) {
        Tap(FindUI(test.entry));
        // Some screens ask the server for their lists as they open, and take taps once it has answered.
        SettleScreensAndNetwork();
        EXPECT_TRUE(test.opened(TopScreen())) << test.entry;
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        // Asserted rather than expected, because the next round taps an entry of the menu and
        // would make no sense on another screen.
        ASSERT_EQ(TopScreen().As<SubMenuScene>(), menu) << test.entry;
    }
    EXPECT_TRUE(GameManager::I()->IsPausing()) << "the game stays paused across the screens opened from the menu";
}

// No flag is stored here, so the entry is checked in its locked state three ways: the button, the
// view model and a tap that must change nothing.
TEST_F(SubMenuSceneTest, ListAndSellWaitsForSelling) {
    Open();
    EXPECT_FALSE(IsInteractable("Entries/ListAndSell"));
    EXPECT_FALSE(menu->ViewModel()->InteractableListAndSell());
    Tap(FindUI("Entries/ListAndSell"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<SubMenuScene>(), menu) << "nothing opens";
}

TEST_F(SubMenuSceneTest, BadgesFollowTheirRecordsAndAreReadAgainWhenTheMenuComesBack) {
    // Type 4 drives the present badge and type 17 the dictionary badge. Giving them opposite
    // values shows that neither is read from the other's record.
    Store<BadgeModel>(R"({"Type": 4, "Enable": false})");
    Store<BadgeModel>(R"({"Type": 17, "Enable": true})");
    Open();
    EXPECT_FALSE(menu->ViewModel()->IsActivePresentBadge()) << "a disabled record";
    EXPECT_TRUE(menu->ViewModel()->IsActiveDictionaryBadge());
    EXPECT_FALSE(menu->ViewModel()->IsActivePCMenu()) << "the desktop-only entries are for a desktop store build";

    Tap(FindUI("Entries/Profile"));
    SettleScreensAndNetwork();
    // The records change while the profile screen covers the menu, so the new values can only show
    // if the menu reads them again on its return.
    Store<UserFlagModel>(R"({"UserFlagId": "f41", "Type": 41, "Value": true})");
    // Clearing first removes the type 17 record altogether, so the dictionary badge goes from
    // enabled to missing while the present badge goes from disabled to enabled.
    Database::I().Badges().Clear();
    Store<BadgeModel>(R"({"Type": 4, "Enable": true})");
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_TRUE(menu->ViewModel()->IsActivePresentBadge());
    EXPECT_FALSE(menu->ViewModel()->IsActiveDictionaryBadge()) << "a missing record";
    EXPECT_TRUE(IsInteractable("Entries/ListAndSell"));
}

TEST_F(SubMenuSceneTest, TheDictionaryHidesTheMenuWhileItIsOnTop) {
    Open();
    // The answer depends on what was opened: it is false while the menu is on top and turns true
    // once the dictionary has been pushed over it.
    EXPECT_FALSE(menu->HideUIOnPause());
    Tap(FindUI("Entries/Dictionary"));
    SettleScreens();
    EXPECT_TRUE(menu->HideUIOnPause());
}

TEST_F(SubMenuSceneTest, AnInvitationClosesTheMenuAndGoesOnDown) {
    Open();
    // The event is sent to the manager, not to a screen. The menu reacts by closing, yet must let
    // the event travel on, so the lower screen counts it exactly once.
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::OpenMultiInviteByNotification);
    SettleScreens();
    EXPECT_EQ(below->invitations, 1) << "the screens below hear it too";
    EXPECT_FALSE(menu);
    // Closing through an invitation tells the opener just as the back button does.
    EXPECT_EQ(completed, 1);
}

TEST_F(SubMenuSceneTest, BackToTitleAndQuitAskFirst) {
    Open();
    for (const char* entry : {"Entries/BackToTitle", "Entries/Quit"}) {
        Tap(FindUI(entry));
        SettleScreens();
        // The dialog has to be up before Cancel is tapped, since that button belongs to it.
        // Cancelling must also leave the same menu instance on top, ready for the second entry.
        ASSERT_TRUE(TopScreen().As<CommonDialogScene>()) << entry;
        Tap(FindUI("Buttons/Cancel"));
        SettleScreens();
        EXPECT_EQ(TopScreen().As<SubMenuScene>(), menu) << entry << ": No leaves the menu open";
    }
}

} // namespace
} // namespace Velk
