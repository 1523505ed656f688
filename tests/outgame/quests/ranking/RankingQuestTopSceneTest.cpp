/*
 * Checks what the ranking quest top does with the server's answer: it shows the last result and
 * then the notices, turns into the history when no schedule runs, or completes when the schedule
 * is stopped or refused. The fixture's Open pushes the top with a callback that counts completions
 * and leaves whatever opens over it for the test to deal with. Tests shape the answer beforehand
 * through the server's settings, clock or faults, then read the screens, the requests sent and the
 * counter. The view model tests at the end fill a schedule by hand and need no server.
 */
#include "outgame/quests/ranking/RankingQuestHistoryViewModel.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/quests/RankingQuestRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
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

/// The middle of the sample's second schedule, after the first has ended.
constexpr std::int64_t JUNE_15_2026 = 1781524800;

// The server is the first member, so it is up before the constructor's body signs the player in
// and is destroyed last. The counter belongs to the fixture and not to a single top, so it adds up
// over all the tops a test opens.
struct RankingQuestTopSceneTest : testing::Test {
    RankingQuestTopSceneTest() : server(DevServer::Options{.clock = [] { return JUNE_15_2026; }}) {
        server.SetStartState("mid-game");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
    }

    /// Pushes the top and lets its request be answered.
    Handle<RankingQuestTopScene> Open() {
        const auto param = Make<RankingQuestTopScene::Parameter>();
        // The callback holds a pointer to the fixture, and each completion adds one. Tests can
        // therefore tell a screen that completed once from one that did so twice or not at all.
        param->OnComplete = [this] { ++completed; };
        const auto top = AppGameSceneManager::I()->Push<RankingQuestTopScene>(Value(param));
        Settle();
        return top;
    }

    // Serves the network until the scene manager is idle, then lets open requests and the screens
    // come to rest. A timeout is recorded as a failure, but the test goes on.
    static void Settle() {
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
    }

    std::vector<DevServer::Request> Sent(const std::string& path) const { return server.RequestsTo(path); }

    TestServer server;
    OffScreen screen;
    int completed = 0;
};

TEST_F(RankingQuestTopSceneTest, TheLastResultAndTheNoticesShowOneAfterTheOtherAndAreReadOnceTogether) {
    const auto top = Open();
    ASSERT_TRUE(top->ViewModel());
    // The player's place in the schedule that has ended comes first, with what it earned.
    const auto result = TopScreen().As<RankingQuestRankResultScene>();
    // The result scene lies over the top here, while the top's own view model is already set, as
    // the check before it shows.
    ASSERT_TRUE(result && result->ViewModel());
    EXPECT_EQ(result->ViewModel()->Rank(), 12);
    EXPECT_TRUE(result->ViewModel()->HasEmblemReward());
    EXPECT_EQ(result->ViewModel()->Rewards().Count(), 1);
    EXPECT_TRUE(FindUI("Place/Icon")) << "the schedule's icon beside the place";
    EXPECT_FALSE(FindUI("Frame/Body/Message")) << "the notices wait for it";
    // Closing the result is what lets the first notice appear; the loop below depends on this tap.
    Tap(FindUI("UIRankingQuestRankResult(Clone)/Tap"));
    Settle();
    EXPECT_EQ(top->ViewModel()->QuestTitle(), "Meadow Sprint (SAMPLE)");
    EXPECT_EQ(static_cast<bool>(FindUI("Title/Clock")), !top->ViewModel()->IsUnlimitedExpire())
        << "a clock only for a schedule with a deadline";
    EXPECT_TRUE(top->ViewModel()->IsVisiblePreviousRanking()) << "the schedule before has ended";
    EXPECT_TRUE(top->ViewModel()->HistoryAvailable());
    EXPECT_TRUE(top->ViewModel()->ExistNext()) << "a later schedule is known";

    // The server answers in the player's language, the one that the screens show.
    const std::string notices[] = {"A new ranking quest has begun. Set the best time to win rewards!",
                                   "Rewards go out by final rank when the term ends."};
    // The read request is checked before each tap, so it can go out only after the last notice is
    // closed. A client that reported them one by one would fail in the second round.
    for (const std::string& notice : notices) {
        ASSERT_EQ(TextOfUI("Frame/Body/Message"), notice);
        EXPECT_TRUE(Sent("/api/user/read-dialog").empty()) << "read only once all have been shown";
        Tap(FindUI("Frame/Buttons/Submit"));
        Settle();
    }
    EXPECT_EQ(TopScreen().As<RankingQuestTopScene>(), top);
    const auto read = Sent("/api/user/read-dialog");
    // ASSERT, since the next line indexes the first request. One request carries both ids, in the
    // order in which the notices were shown.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(Json::from_msgpack(read[0].body).value("userDialogIds", Json()), (Json{"ranking-1", "ranking-2"}));

    // The next schedule's preview opens over the top and closes by its button.
    top->ViewModel()->ClickNextInfo();
    Settle();
    const auto preview = TopScreen().As<RankingQuestInfoScene>();
    ASSERT_TRUE(preview && preview->ViewModel());
    EXPECT_EQ(preview->ViewModel()->Header(), "Coming Next");
    EXPECT_EQ(preview->ViewModel()->Title(), "Dune Rush (SAMPLE)");
    const Handle<SceneObject> element = FindUI("Body/Element/Icon");
    ASSERT_TRUE(element) << "its enemies' element";
    // The icon's object can exist without a picture, so the sprite is checked too.
    EXPECT_TRUE(element->GetComponent<Image>()->GetSprite());
    screen.Screenshot("ranking-quest-next-preview");
    Tap(FindUI("Buttons/Close"));
    Settle();
    ASSERT_EQ(TopScreen().As<RankingQuestTopScene>(), top);

    Tap(FindUI("Bar/Left/Back"));
    Settle();
    // Still one: closing the result, the notices and the preview did not complete the top, and the
    // back button did.
    EXPECT_EQ(completed, 1);
    // A second top asks the server afresh, so this shows that the reading was kept by the server
    // and not just by the first screen.
    const auto again = Open();
    EXPECT_NE(TextOfUI("Frame/Body/Message"), notices[0]) << "read notices come no more";
    EXPECT_FALSE(TopScreen().As<RankingQuestRankResultScene>()) << "nor the result";
}

TEST_F(RankingQuestTopSceneTest, StoppedRankingQuestsShowTheServersMessageAndTheScreenCloses) {
    // Set before the push, so the top's first request already meets the stop.
    server->Set("rankingStop", true);
    Open();
    EXPECT_EQ(TextOfUI("Alert(Clone)/Dialog/Frame/Body/Message"), "Ranking quests are paused for maintenance.");
    EXPECT_FALSE(TopScreen().As<RankingQuestTopScene>()) << "the screen completes";
    // Nothing has been tapped yet: the screen completes while the alert is still showing.
    EXPECT_EQ(completed, 1);
}

TEST_F(RankingQuestTopSceneTest, WithoutACurrentScheduleTheTopBecomesTheHistory) {
    // 25 July, between the sample's last schedule and its next round's first.
    server->MoveClock(40 * 24 * 3600);
    // The clock is moved before the push, so the top's request is answered for the later time.
    // Forty days of 86400 seconds make 3456000.
    Open();
    EXPECT_FALSE(FindUIText("No ranking quest is running now.")) << "without a message";
    // The notices, which the history shows in its turn.
    while (const auto notice = FindUI("CommonDialog(Clone)/Frame/Buttons/Submit")) {
        // The notices have to be tapped away first, since the check below reads the screen that is
        // on top.
        Tap(notice);
        Settle();
    }
    const auto history = TopScreen().As<RankingQuestHistoryScene>();
    ASSERT_TRUE(history && history->ViewModel()) << "changed into the history";
    EXPECT_EQ(history->ViewModel()->List().Count(), 3) << "every schedule has ended";
    // The history that takes over does not hold the callback back: the caller hears of the
    // completion at the change, and once.
    EXPECT_EQ(completed, 1) << "the top completed as it changed";
}

// A failed schedule request used to leave the top waiting for ever.
TEST_F(RankingQuestTopSceneTest, AScheduleThatCannotBeHadCompletesTheScreenAfterTheError) {
    server->Misbehave("/api/ranking-quest/current-original-schedule",
                      Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    // The top is pushed here without Open, because the wait that follows is for the error's text
    // and not for an idle scene manager.
    const auto param = Make<RankingQuestTopScene::Parameter>();
    param->OnComplete = [this] { ++completed; };
    AppGameSceneManager::I()->Push<RankingQuestTopScene>(Value(param));
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return TextOfUI("Frame/Body/Message") == "Try later";
    }));
    // The text can be found before the dialog has come to rest, so the screens settle before its
    // button is tapped.
    SettleScreens();
    Tap(FindUI("Frame/Buttons/Submit"));
    Settle();
    EXPECT_FALSE(TopScreen().As<RankingQuestTopScene>()) << "the screen completes";
    EXPECT_EQ(completed, 1);
}

TEST_F(RankingQuestTopSceneTest, AScheduleWithoutItsListsOrKnownIconsShowsNoneOfThem) {
    server->Misbehave("/api/ranking-quest/current-original-schedule", Fault::Replace(Answer::FromJson(R"({
        "myRank": 4, "rankingQuestGroup": {"rankingQuestScheduleId": 2, "name": "Bare"},
        "previousRankingQuestScheduleId": 1, "previousRankingQuestIconType": 9, "previousRankingQuestIconId": 5,
        "nextExists": true, "nextRankingQuestGroup": {"rankingQuestScheduleId": 3, "iconType": 9, "iconId": 5}})")));
    // The replaced answer has no quest list, no last result and no notices, and its icon type 9 is
    // not a known one. The top must still open and stay open, with those parts left out.
    const auto top = Open();
    ASSERT_TRUE(top && top->ViewModel());
    EXPECT_EQ(TopScreen().As<RankingQuestTopScene>(), top) << "no result and no notice to show";
    const auto& model = *top->ViewModel();
    EXPECT_EQ(model.QuestTitle(), "Bare");
    for (const QuestDifficulty difficulty : {QuestDifficulty::Easy, QuestDifficulty::Normal, QuestDifficulty::Hard})
        EXPECT_FALSE(model.GetDifficultyProperty(difficulty)) << "no quests, no frame";
    // The previous ranking is offered because its schedule id is there; an icon that cannot be
    // resolved does not hide it.
    EXPECT_TRUE(model.IsVisiblePreviousRanking());
    EXPECT_TRUE(model.PrevRankingMonsterIcon().AssetName.empty()) << "an icon type the client does not know";
    EXPECT_TRUE(model.ExistNext());
    EXPECT_TRUE(Sent("/api/user/read-dialog").empty()) << "no notices to read";
    EXPECT_EQ(completed, 0);
}

TEST(RankingQuestTopViewModelTest, AnIconIsPickedByItsTypeAndAnUnknownTypeHasNone) {
    EXPECT_FALSE(RankingQuestIcon(RankingQuestIconType::MonsterId, 5).AssetName.empty());
    EXPECT_FALSE(RankingQuestIcon(RankingQuestIconType::QuestGroupId, 5).AssetName.empty());
    // The id is 5 both times, so the type alone must lead to a different asset.
    EXPECT_NE(RankingQuestIcon(RankingQuestIconType::MonsterId, 5).AssetName,
              RankingQuestIcon(RankingQuestIconType::QuestGroupId, 5).AssetName);
    // The cast makes enum values that have no icon of their own, as a number read from an answer
    // might. They must give an empty name.
    for (const int unknown : {0, 3, 9})
        EXPECT_TRUE(RankingQuestIcon(static_cast<RankingQuestIconType>(unknown), 5).AssetName.empty()) << unknown;
}

TEST(RankingQuestTopViewModelTest, EachDifficultyHasItsFrameAndTheRankingQuestFollowsTheRank) {
    LoadTexts();
    // The schedule has no easy quest, a normal one, a hard one that is the ranking's, and one of
    // difficulty 7. The last must not disturb the frames of the others.
    RankingQuestCurrentOriginalScheduleResponse schedule;
    schedule.RankingQuestGroup = Make<RankingQuestGroupModel>();
    for (const auto& [difficulty, target] :
         {std::pair{QuestDifficulty::Normal, false}, std::pair{QuestDifficulty::Hard, true},
          std::pair{static_cast<QuestDifficulty>(7), false}}) {
        const auto quest = Make<RankingQuestModel>();
        quest->Difficulty = difficulty;
        quest->IsRankingTarget = target;
        schedule.RankingQuests.push_back(quest);
    }
    const auto rank = Make<SimpleModel<int32_t>>();
    RankingQuestTopViewModel model;
    model.Setup(schedule, rank);
    EXPECT_FALSE(model.GetDifficultyProperty(QuestDifficulty::Easy)) << "a schedule without an easy quest";
    ASSERT_TRUE(model.GetDifficultyProperty(QuestDifficulty::Normal));
    const auto hard = model.GetDifficultyProperty(QuestDifficulty::Hard);
    ASSERT_TRUE(hard);
    EXPECT_FALSE(hard->IsChallenged()) << "no rank yet";
    EXPECT_EQ(hard->CurrentRank(), "#0");
    // The frame was fetched before this update and is not fetched again, so it must follow the
    // shared rank model by itself.
    rank->Update(12);
    EXPECT_TRUE(hard->IsChallenged());
    EXPECT_EQ(hard->CurrentRank(), "#12");
    EXPECT_EQ(model.GetDifficultyProperty(QuestDifficulty::Normal)->CurrentRank(), "") << "not the ranking's quest";
    // The hand-made schedule names no schedule before or after it, so neither link shows.
    EXPECT_FALSE(model.IsVisiblePreviousRanking());
    EXPECT_FALSE(model.VisibleNext());

    RankingQuestHistoryScheduleResponse past;
    past.RankingQuestGroup = Make<RankingQuestGroupModel>();
    RankingQuestTopViewModel history;
    // Setup also takes a past schedule's answer. A top filled that way offers no previous ranking,
    // no next schedule and no history, even with a rank of 12 in the shared model.
    history.Setup(past, rank);
    EXPECT_FALSE(history.IsVisiblePreviousRanking());
    EXPECT_FALSE(history.ExistNext());
    EXPECT_FALSE(history.HistoryAvailable());
}

} // namespace
} // namespace Velk
