/*
 * Drives the hard ranking quest's screen and its entry against a test server with a fixed clock,
 * and checks the view model behind that screen on its own. The scene tests share a fixture that
 * starts the server, the screens and the managers and signs a player in; OpenHard then walks from
 * the top to the hard quest. From there a test departs and follows the entry, refused or accepted,
 * into QuestManager and the top's departed flag. The view model tests use no server: they load the
 * texts, fill records by hand and call Setup.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "outgame/quests/ranking/RankingQuestViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/QuestDeparture.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Json;

/// The middle of the sample's second schedule, whose hard quest is the ranking's.
constexpr std::int64_t JUNE_15_2026 = 1781524800;

// Members are built in declaration order, so the server runs and the off-screen target exists
// before the constructor's body starts the screens. They are destroyed in reverse, which leaves
// the server standing until the handles and the target are gone. The clock returns a constant, so
// no schedule begins or ends while a test waits.
struct RankingQuestSceneTest : testing::Test {
    RankingQuestSceneTest() : server(DevServer::Options{.clock = [] { return JUNE_15_2026; }}) {
        // The start state has to be chosen before SignInNewPlayer, since the player signed in
        // below starts from it.
        server.SetStartState("mid-game");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        // An empty object answers the farm's update, so no farm data reaches these tests by that
        // path.
        server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")), 10);
    }

    /// The top, with its notices read, and the difficulty opened from its frame.
    Handle<RankingQuestScene> OpenHard() {
        top = AppGameSceneManager::I()->Push<RankingQuestTopScene>(Value(Make<RankingQuestTopScene::Parameter>()));
        Settle();
        // The last schedule's result, then the notices.
        while (const auto next = FindUI("UIRankingQuestRankResult(Clone)/Tap")
                                     ? FindUI("UIRankingQuestRankResult(Clone)/Tap")
                                     : FindUI("CommonDialog(Clone)/Frame/Buttons/Submit")) {
            // The rank result is looked up before the dialog's button, so it is tapped first if
            // both are there. The lookup runs again after each tap, so the loop takes any number
            // of notices and ends when neither is found.
            Tap(next);
            Settle();
        }
        // EXPECT rather than ASSERT, because ASSERT returns void and cannot be used in a function
        // that returns a handle.
        EXPECT_TRUE(top->ViewModel());
        top->ViewModel()->ClickQuestItemFrame(top->ViewModel()->GetDifficultyProperty(QuestDifficulty::Hard));
        Settle();
        // As gives an empty handle when another screen is on top, so callers assert the result
        // before using it.
        return TopScreen().As<RankingQuestScene>();
    }

    // Waits in three steps: first until the scene manager has finished its changes while the
    // network is served, then for the requests still open, then for the screens to take up the
    // answers. Reading the UI or TopScreen before this could still meet the old screen.
    static void Settle() {
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
    }

    TestServer server;
    Handle<QuestManager> quest;
    OffScreen screen;
    Handle<RankingQuestTopScene> top;
};

TEST_F(RankingQuestSceneTest, TheHardQuestShowsItsTimesAndRewardAndDepartsForItsSchedule) {
    const auto hard = OpenHard();
    ASSERT_TRUE(hard && hard->ViewModel());
    const RankingQuestViewModel& model = *hard->ViewModel();
    EXPECT_EQ(model.Difficulty(), QuestDifficulty::Hard);
    EXPECT_EQ(model.TargetTime(), "05:00.00");
    EXPECT_TRUE(model.HasBestTime()) << "the player's best of the schedule";
    EXPECT_EQ(model.BestTime(), "07:30.00");
    ASSERT_TRUE(model.Reward());
    // The quest has a reward, so the mark waits for that reward to be received; a best time alone
    // does not set it.
    EXPECT_FALSE(model.IsClear()) << "its reward is not won yet";
    EXPECT_TRUE(model.IsRanking());
    EXPECT_EQ(TextOfUI("Panel/Times/Regulation"), "Up to three units");
    // Compared with the model instead of a fixed value, so the check holds whether or not the
    // sample's schedule has a deadline.
    EXPECT_EQ(static_cast<bool>(FindUI("Difficulty/Unlimited")), model.IsUnlimitedQuest())
        << "a schedule without a deadline says so";
    screen.Screenshot("ranking-quest-difficulty");

    hard->ViewModel()->ClickDeparture();
    Settle();
    const auto enter = TopScreen().As<QuestEnterScene>();
    ASSERT_TRUE(enter);
    // The enter scene also has to carry the ranking's own parameter type, since the schedule's id
    // travels in it and later goes into the enter request.
    const auto param = enter->Param().As<QuestEnterScene::RankingQuestParameter>();
    ASSERT_TRUE(param && param->Quest);
    EXPECT_EQ(param->Quest->QuestId, 100200902);
    EXPECT_EQ(param->ScheduleId, 2);
    EXPECT_EQ(param->Title, "Meadow Sprint (SAMPLE)");
}

// A refused entry used to tell the home that a quest was entered.
TEST_F(RankingQuestSceneTest, ARefusedEntrySetsOutForNothingWhileTheTopTellsWhyAndRebuildsItself) {
    const auto hard = OpenHard();
    ASSERT_TRUE(hard);
    // The fault is set after the screens are open and without a count. It is used up by the first
    // entry, which is why the second departure below gets through.
    server->Misbehave("/api/quest/enter", Fault::Error(DevServer::ErrorType::Notification, "Out of term"));
    hard->ViewModel()->ClickDeparture();
    ASSERT_TRUE(EnterWithShownParty());
    // The refusal arrives while the entry is still under way, so the wait is for the dialog's text
    // and not for an idle scene manager.
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        SettleScreens();
        return TextOfUI("CommonDialog(Clone)/Frame/Body/Message") == "Out of term";
    }));
    EXPECT_FALSE(quest->IsQuestStart());
    EXPECT_FALSE(top->IsDeparted()) << "the enter callback after a refusal sets out for nothing";
    Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
    Settle();
    const auto rebuilt = TopScreen().As<RankingQuestTopScene>();
    ASSERT_TRUE(rebuilt) << "the top is rebuilt from the server";
    EXPECT_NE(rebuilt, top);

    // The old top has been replaced, so the way to the hard quest is walked again from the new
    // one. OpenHard would push another top instead.
    top = rebuilt;
    rebuilt->ViewModel()->ClickQuestItemFrame(rebuilt->ViewModel()->GetDifficultyProperty(QuestDifficulty::Hard));
    Settle();
    ASSERT_TRUE(TopScreen().As<RankingQuestScene>());
    TopScreen().As<RankingQuestScene>()->ViewModel()->ClickDeparture();
    ASSERT_TRUE(EnterWithShownParty());
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return quest->IsQuestStart();
    })) << "a later departure enters";
    // The list can hold the refused request as well, so the last one is read. A missing schedule
    // id reads as 0 and fails against 2.
    const auto enters = server.RequestsTo("/api/quest/enter");
    ASSERT_FALSE(enters.empty());
    EXPECT_EQ(Json::from_msgpack(enters.back().body)["questEnterOption"].value("rankingQuestScheduleId", 0), 2);
    EXPECT_TRUE(rebuilt->IsDeparted());
}

TEST(RankingQuestViewModelTest, TimesRewardsAndTheClearMarkFollowTheQuest) {
    LoadTexts();
    struct Case {
        const char* name;
        int32_t target;
        int32_t best;
        bool reward;
        bool received;
        const char* targetText;
        const char* bestText;
        bool hasBest;
        bool clear;
    };
    const Case cases[] = {
        {"no reward, best 0", 6000, 0, false, false, "01:00.00", "00:00.00", false, true},
        {"no reward, no record", 18000, -1, false, false, "03:00.00", "59:59.99", false, false},
        {"reward to win", 30000, 25012, true, false, "05:00.00", "04:10.12", true, false},
        {"reward won", 30000, 25012, true, true, "05:00.00", "04:10.12", true, true},
        {"an hour and more shows its minutes", 372034, 2147483647, false, false, "02:00.34", "13:56.47", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto quest = Make<RankingQuestModel>();
        quest->TargetTime = each.target;
        quest->BestTime = each.best;
        quest->IsTargetTimeClearRewardReceived = each.received;
        if (each.reward)
            quest->TargetTimeClearReward = GeneralItemModel::Create(GeneralItemType::Money, 0, 100);
        RankingQuestViewModel model;
        model.Setup(Make<RankingQuestGroupModel>(), quest, Make<SimpleModel<int32_t>>());
        EXPECT_EQ(model.TargetTime(), each.targetText);
        // For a negative best, which stands for no record, the text is not compared; the flags
        // below are.
        if (each.best >= 0)
            EXPECT_EQ(model.BestTime(), each.bestText);
        EXPECT_EQ(model.HasBestTime(), each.hasBest);
        EXPECT_EQ(model.IsClear(), each.clear);
        EXPECT_EQ(static_cast<bool>(model.Reward()), each.reward);
    }
}

TEST(RankingQuestViewModelTest, OnlyTheRankingsQuestFollowsTheRank) {
    LoadTexts();
    // Both view models get the same rank model, so the difference between them comes from
    // IsRankingTarget alone.
    const auto rank = Make<SimpleModel<int32_t>>();
    const auto target = Make<RankingQuestModel>();
    target->IsRankingTarget = true;
    RankingQuestViewModel ranking;
    ranking.Setup(Make<RankingQuestGroupModel>(), target, rank);
    RankingQuestViewModel other;
    other.Setup(Make<RankingQuestGroupModel>(), Make<RankingQuestModel>(), rank);
    EXPECT_FALSE(ranking.IsChallenged());
    EXPECT_EQ(ranking.CurrentRank(), "#0") << "the text is set without a rank";
    // Update reaches a view model that is already set up, with no second Setup. The rank of 0
    // before it counts as not challenged.
    rank->Update(7);
    EXPECT_TRUE(ranking.IsChallenged());
    EXPECT_EQ(ranking.CurrentRank(), "#7");
    EXPECT_EQ(other.CurrentRank(), "");
    EXPECT_FALSE(other.IsChallenged());
}

} // namespace
} // namespace Velk
