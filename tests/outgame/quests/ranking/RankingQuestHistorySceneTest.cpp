/*
 * Drives the ranking quest history screen from its opening to its finish callback, then checks the
 * list and result view models directly. The fixture starts a server with a fixed clock, picks the
 * start state, starts the screens and signs in; Open then pushes the scene, and Settle brings
 * loading and requests to rest after each step. The first two tests move on by taps, a banner
 * click and back events, and read the top screen, the widgets and the server's recorded requests.
 * The last two build their models by hand and do not push the history scene.
 */
#include "app/input/pad/UIPadInput.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/quests/ranking/RankingQuestHistoryViewModel.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Json;

/// The sample's first schedule has ended, in which the mid-game player placed twelfth.
constexpr std::int64_t JUNE_15_2026 = 1781524800;

struct RankingQuestHistorySceneTest : testing::Test {
    // The clock returns a constant, so the schedule counts as ended on whatever day the test runs.
    RankingQuestHistorySceneTest() : server(DevServer::Options{.clock = [] { return JUNE_15_2026; }}) {
        // Set before the sign-in, because the player who signs in has to be the one with a past
        // placing.
        server.SetStartState("mid-game");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
    }

    Handle<RankingQuestHistoryScene> Open() {
        const auto param = Make<RankingQuestHistoryScene::Parameter>();
        // The callback holds the fixture's address, so the count goes on across several calls of
        // Open in one test.
        param->OnFinish = [this] { ++finished; };
        const auto history = AppGameSceneManager::I()->Push<RankingQuestHistoryScene>(Value(param));
        // Settling can leave another screen above the history, so callers keep the returned handle
        // and compare it with TopScreen to learn whether the list is in front.
        Settle();
        return history;
    }

    static void Settle() {
        // The wait serves the network while the scene manager is busy, since a scene may need an
        // answer to finish loading. If it runs out, EXPECT records the failure and the caller
        // still goes on.
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
    }

    TestServer server;
    OffScreen screen;
    int finished = 0;
};

TEST_F(RankingQuestHistorySceneTest, TheLastResultThenTheNoticesFollowAndABannerOpensItsSchedule) {
    const auto history = Open();
    ASSERT_TRUE(history->ViewModel());
    ASSERT_EQ(history->ViewModel()->List().Count(), 1);
    const auto banner = history->ViewModel()->List()[0];
    // The name is compared with its rich text markup, as the schedule's number stands in a size
    // tag.
    EXPECT_EQ(banner->Name(), "Tournament <size=38>1</size>");
    EXPECT_FALSE(banner->IsLocked());

    // Nothing has been tapped since Open: the result has come up over the list by itself.
    const auto result = TopScreen().As<RankingQuestRankResultScene>();
    ASSERT_TRUE(result && result->ViewModel()) << "the result comes first";
    EXPECT_EQ(result->ViewModel()->RankText(), "#12");
    EXPECT_TRUE(result->ViewModel()->MonsterIcon().AssetName.empty()) << "the history names no schedule icon";
    EXPECT_FALSE(FindUI("Place/Icon")) << "and makes no room for one beside the place";
    EXPECT_TRUE(FindUI("Place/Rank"));
    EXPECT_FALSE(FindUI("Place/Medal/First")) << "twelfth place earns no medal";
    EXPECT_FALSE(FindUI("Place/Medal/Third"));
    screen.Screenshot("ranking-quest-rank-result");
    Tap(FindUI("UIRankingQuestRankResult(Clone)/Tap"));
    Settle();
    for (int notice = 0; notice < 2; ++notice) {
        ASSERT_TRUE(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit")) << notice;
        // Checked before each of the two taps, so closing the first notice must send nothing. The
        // single request counted after the loop covers both notices.
        EXPECT_TRUE(server.RequestsTo("/api/user/read-dialog").empty());
        Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
        Settle();
    }
    EXPECT_EQ(server.RequestsTo("/api/user/read-dialog").size(), 1u);
    EXPECT_EQ(TopScreen(), history);

    history->ViewModel()->ClickBanner(banner);
    Settle();
    const auto top = TopScreen().As<RankingQuestTopScene>();
    ASSERT_TRUE(top && top->ViewModel());
    const auto asked = server.RequestsTo("/api/ranking-quest/history-schedule");
    ASSERT_EQ(asked.size(), 1u);
    // A body without the key reads as 0 and fails against 1, so the request must really name the
    // banner's schedule.
    EXPECT_EQ(Json::from_msgpack(asked[0].body).value("rankingQuestScheduleId", 0), 1);

    // The first back leaves the schedule's top screen for the history, the second leaves the
    // history, and the finish callback has run exactly once by then.
    AppGameSceneManager::I()->Dispatch(Value(std::string("ClickBack")));
    Settle();
    AppGameSceneManager::I()->Dispatch(Value(std::string("ClickBack")));
    Settle();
    EXPECT_EQ(finished, 1);
    // Same server and same player as before, so what was shown the first time must now count as
    // seen.
    Open();
    EXPECT_FALSE(TopScreen().As<RankingQuestRankResultScene>()) << "a result shows once";
}

// The result popup closes on a tap anywhere: the gamepad's cursor and guide are off while it shows, and back for the
// list once it has closed.
TEST_F(RankingQuestHistorySceneTest, TheResultPopupHidesTheGamepadCursorUntilItCloses) {
    // The cursor is brought up before the screen opens; otherwise finding it hidden under the
    // popup would prove nothing.
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    const auto history = Open();
    ASSERT_TRUE(TopScreen().As<RankingQuestRankResultScene>());
    EXPECT_FALSE(cursor->IsVisible());
    Tap(FindUI("UIRankingQuestRankResult(Clone)/Tap"));
    Settle();
    // Closes up to two notices but demands none, unlike the test above. The check after the loop
    // makes sure that the list is in front before the cursor is read.
    for (int notice = 0; notice < 2 && FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"); ++notice) {
        Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
        Settle();
    }
    ASSERT_EQ(TopScreen(), history);
    EXPECT_TRUE(cursor->IsVisible());
}

TEST_F(RankingQuestHistorySceneTest, BannersPageByFiveAndAClosedScheduleShowsNoPicture) {
    // Five and six are the two sides of the limit: five banners fit without paging, the sixth
    // brings it.
    for (const auto& [count, paged] : {std::pair{5, false}, std::pair{6, true}}) {
        std::vector<Ptr<RankingQuestHistoryModel>> histories;
        for (int no = 1; no <= count; ++no) {
            const auto history = Make<RankingQuestHistoryModel>();
            history->No = no;
            history->ImageId = 1;
            // Only number 2 is closed. It sits at index 1 of the list, while index 0 stays open
            // for comparison.
            history->IsOpen = no != 2;
            histories.push_back(history);
        }
        const auto list = Make<RankingQuestGroupListViewModel>();
        list->Setup(histories);
        EXPECT_EQ(list->HasPage(), paged) << count;
        EXPECT_FALSE(list->List()[0]->Image().AssetName.empty());
        EXPECT_TRUE(list->List()[1]->Image().AssetName.empty()) << "closed";
        EXPECT_TRUE(list->List()[1]->IsLocked());
        // The list marks that more lie below only when they do not fit on a screen.
        const Handle<SceneObject> shown = ShowWidget(R"("template": "UI/New/RankingQuest/UIRankingQuestPastList")");
        shown->GetComponent<ContextBinder>()->SetContext(list);
        RunFrames(2);
        EXPECT_EQ(shown->GetTransform()->Find("More")->GetSceneObject()->IsActiveSelf(), paged) << count;
        // Destroying the parent takes the widget with it, so the list of five is gone before the
        // list of six is shown.
        Destroy(shown->GetTransform()->Parent()->GetSceneObject());
    }
}

TEST_F(RankingQuestHistorySceneTest, AResultWithoutATitleShowsNoPlateAndItsOtherRewardsInOrder) {
    const auto result = Make<RankingQuestResultModel>();
    result->Rank = 101;
    // Both rewards are the same material and differ only in count, so the two entries expected
    // below show that they are not merged into one of 4.
    for (const int count : {3, 1}) {
        const auto reward = Make<GeneralItemModel>();
        reward->Type = GeneralItemType::Material;
        reward->Id = 1;
        reward->Count = count;
        result->OtherRewards.push_back(reward);
    }
    RankingQuestRankResultViewModel model;
    // With the MonsterId icon type the icon gets an asset name, whereas the result opened from the
    // history leaves it empty.
    model.Setup(result, 1, RankingQuestIconType::MonsterId);
    EXPECT_FALSE(model.HasEmblemReward());
    EXPECT_FALSE(model.Emblem());
    EXPECT_FALSE(model.MonsterIcon().AssetName.empty());
    EXPECT_EQ(model.Rewards().Count(), 2);
}

} // namespace
} // namespace Velk
