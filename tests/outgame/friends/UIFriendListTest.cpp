#include "outgame/friends/UIFriendList.h"

#include "app/shell/GameManager.h"
#include "app/widgets/toggles/UIToggles.h"
#include "data/social/EmblemRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/friends/FriendList.h"
#include "outgame/friends/FriendListScene.h"
#include "outgame/friends/FriendListViewModels.h"
#include "outgame/friends/FriendProfileScene.h"
#include "outgame/profile/userdetail/UserDetailScene.h"
#include "outgame/profile/userdetail/UserDetailViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Lies under the friend list and hears what the list leaves unhandled.
struct BelowFriendList : AppGameScene {
    bool OnChangeType(const Value& value) {
        types.push_back(value.AsOr<FriendListType>(FriendListType::Friend));
        return true;
    }
    bool OnAddFriendWindow() {
        ++addFriendWindows;
        return true;
    }
    std::vector<FriendListType> types;
    int addFriendWindows = 0;
};

VELK_REGISTER(BelowFriendList) {
    VELK_SCENE_EVENT(FriendListEvent::ChangeType, OnChangeType);
    VELK_SCENE_EVENT(FriendListEvent::AddFriendWindow, OnAddFriendWindow);
}

// An embedded friend list window asks for the list of each tab by its type and for the search, which the list screen
// leaves to others; a row's profile button sends the row's player to the screen, which opens their profile.
TEST(UIFriendListTest, TheTabsAskForTheirListsAndARowsButtonReachesTheListScreen) {
    TestServer server;
    server.SetStartState("veteran");
    StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    SignInNewPlayer();
    const auto below = PushScreen<BelowFriendList>();
    const auto list = PushScreen<FriendListScene>();
    SettleScreensAndNetwork();
    ASSERT_TRUE(list && list->Model());
    ASSERT_FALSE(list->Model()->FriendModels().empty()) << "the veteran has friends";

    const Handle<SceneObject> window = ShowWidget(R"(
        "UIFriendList": {"m_Tabs": ["#Widget/Friend", "#Widget/Applying", "#Widget/Approval"]},
        "/Friend": {"UIToggleImage": {}}, "/Applying": {"UIToggleImage": {}}, "/Approval": {"UIToggleImage": {}})");
    const Handle<UIFriendList> friends = window->GetComponent<UIFriendList>();
    ASSERT_TRUE(friends);
    (void)friends->Init();
    for (const char* tab : {"Approval", "Friend", "Applying"})
        window->Find(tab)->GetComponent<UIToggleImage>()->OnClick();
    EXPECT_EQ(below->types, (std::vector<FriendListType>{FriendListType::Approval, FriendListType::Friend,
                                                         FriendListType::Applying}));
    friends->OnAddFriendWindow();
    EXPECT_EQ(below->addFriendWindows, 1);

    friends->OnParty(list->Model()->FriendModels().front());
    SettleScreensAndNetwork();
    EXPECT_TRUE(TopScreen().As<FriendProfileScene>()) << "the list screen opened the player's profile";
}

// Each row of the list shows the player's character and, for a player who wears one, their title's plate.
TEST(UIFriendListTest, EachRowShowsThePlayersCharacterAndTheTitleTheyWear) {
    TestServer server;
    server.SetStartState("veteran");
    StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    SignInNewPlayer();
    const auto list = PushScreen<FriendListScene>();
    SettleScreensAndNetwork();
    ASSERT_TRUE(list && list->ViewModel());
    const auto rows = FindAllUI("Character");
    EXPECT_EQ(rows.size(), list->Model()->FriendModels().size()) << "a character for each player";
    // The plates in the rows' order: a title's text for each player who wears one.
    std::vector<std::string> shown;
    for (const Handle<SceneObject>& plate : FindAllUI("Emblem/Plate/Text"))
        shown.emplace_back(plate->GetComponent<Text>()->GetText());
    std::vector<std::string> worn;
    for (const Ptr<FriendModel>& record : list->Model()->FriendModels())
        if (record->Emblem)
            worn.emplace_back(record->Emblem->Text);
    EXPECT_FALSE(worn.empty()) << "some friends wear a title";
    EXPECT_EQ(shown, worn);
}

// A tap on a row's picture shows that player's detail; a request accepted there takes the player off the list of
// requests received, as one accepted from the row does.
TEST(UIFriendListTest, ARowsPictureShowsThePlayersDetailWhoseActionsKeepTheListInStep) {
    TestServer server;
    server.SetStartState("veteran");
    StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    SignInNewPlayer();
    const auto list = PushScreen<FriendListScene>();
    SettleScreensAndNetwork();
    ASSERT_TRUE(list && list->Model());
    Tap(FindUI("Tabs/Approval"));
    SettleScreensAndNetwork();
    ASSERT_EQ(list->Model()->CurrentType, FriendListType::Approval);
    ASSERT_EQ(list->Model()->FriendModels().size(), 1u);
    const std::string userId = list->Model()->FriendModels().front()->UserId;

    Tap(FindUI("CharacterTap"));
    SettleScreensAndNetwork();
    const Handle<UserDetailScene> detail = TopScreen().As<UserDetailScene>();
    ASSERT_TRUE(detail && detail->ViewModel()) << "the picture opened the player's detail";
    EXPECT_EQ(std::string(detail->Param()->FriendDetailResponse->Friend->UserId), userId);
    EXPECT_TRUE(detail->ViewModel()->ActiveApprovalButton());

    Tap(FindUI("Buttons/Approval"));
    SettleScreensAndNetwork();
    EXPECT_TRUE(detail->ViewModel()->ActiveUnfollowButton());
    EXPECT_TRUE(list->Model()->FriendModels().empty()) << "the accepted player left the requests received";
}

} // namespace
} // namespace Velk
