/*
 * Covers the list of quest ranks, from its paging arithmetic to whole visits against the test
 * server. The first tests feed made-up groups to the view model alone. The scene tests register a
 * player in a named start state, fetch the top answer and hand that same object to the screen, so
 * a test can edit it before opening and see later what the screen wrote back. They follow a tap
 * from a rank's frame to its quest list and back, and count the server's requests to tell a kept
 * answer from a fresh one.
 */
#include "outgame/quests/rank/QuestRankGroupListScene.h"

#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "net/endpoints/UserApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/directions/QuestRankUnlockDirectionScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/quests/rank/QuestRankGroupListViewModel.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// Builds ranks from 1 upward without gaps, the released ones first. The id is 1000 plus the rank,
// so rank 3 gets 1003.
std::vector<Ptr<QuestGroupModel>> Groups(int released, int unreleased = 0) {
    std::vector<Ptr<QuestGroupModel>> groups;
    for (int rank = 1; rank <= released + unreleased; ++rank) {
        const auto group = Make<QuestGroupModel>();
        group->QuestGroupId = 1000 + rank;
        group->Rank = rank;
        group->IsReleased = rank <= released;
        groups.push_back(group);
    }
    return groups;
}

TEST(QuestRankGroupListViewModelTest, FramesFillThePageWithLockedRanksUpToTheHighest) {
    struct Case {
        int released;
        int maxRank;
        std::vector<int> lockedRanks;
        bool hasPage;
    };
    // The released ranks are filled up with locked ones to a multiple of five, but not past the
    // highest rank. 7 of 20 gives ten frames, 7 of 8 stops at eight, and 5 of 20 is a full page
    // already. No released rank gives no frames, and a highest rank below the released count, as
    // in 3 of 2, removes none. Pages appear above five frames.
    const Case cases[] = {
        {7, 20, {8, 9, 10}, true}, {7, 8, {8}, true}, {5, 20, {}, false},    {6, 20, {7, 8, 9, 10}, true},
        {0, 20, {}, false},        {3, 2, {}, false}, {2, 4, {3, 4}, false},
    };
    for (const Case& each : cases) {
        const auto list = Make<QuestRankGroupListViewModel>();
        // Three unreleased groups are always passed along. They must not count as released: their
        // ranks show as locked frames without a model, or not at all.
        list->Setup(Groups(each.released, 3), each.maxRank, false);
        const std::string label = std::to_string(each.released) + " of " + std::to_string(each.maxRank);
        ASSERT_EQ(list->RankItemList().Count(), each.released + static_cast<int>(each.lockedRanks.size())) << label;
        EXPECT_EQ(list->TotalElementCount(), list->RankItemList().Count()) << label;
        for (int i = 0; i < list->RankItemList().Count(); ++i) {
            const Ptr<RankGroupFrameViewModel> frame = list->RankItemList()[i];
            EXPECT_EQ(frame->Rank(), i + 1) << label;
            EXPECT_EQ(frame->IsLock(), i >= each.released) << label;
            EXPECT_EQ(static_cast<bool>(frame->Model()), i < each.released) << label;
        }
        EXPECT_EQ(list->HasPage(), each.hasPage) << label;
        if (each.released > 0)
            EXPECT_TRUE(list->GetRankGroupFrameViewModel(1));
        // The lookup by rank finds frames that carry a group, so callers have to expect null for a
        // locked rank even when its frame is on the page.
        EXPECT_FALSE(list->GetRankGroupFrameViewModel(each.released + 1)) << "a placeholder is no group's frame";
    }
}

TEST(QuestRankGroupListViewModelTest, ARankShowsThePageThatHoldsItAndTheArrowsStayWithinTheList) {
    // The index is that of the first frame on the page, not the page's number. Ranks 1 to 5 give
    // 0, 6 to 10 give 5 and 11 gives 10; rank 0, which no frame has, falls on the first page.
    const std::pair<int, int> pages[] = {{0, 0}, {1, 0}, {4, 0}, {5, 0}, {6, 5}, {10, 5}, {11, 10}};
    for (const auto& [rank, index] : pages)
        EXPECT_EQ(QuestRankGroupListViewModel::PageIndexOf(rank), index) << rank;

    const auto list = Make<QuestRankGroupListViewModel>();
    // Seven released ranks are filled up to ten frames, within the highest rank of 12, so the
    // valid indexes are 0 and 5.
    list->Setup(Groups(7), 12, false);
    list->MoveRankIndex(0);
    EXPECT_FALSE(list->HasPrevPage());
    EXPECT_TRUE(list->HasNextPage());
    list->ClickNextPage();
    EXPECT_EQ(list->RankItemIndex(), 5);
    EXPECT_FALSE(list->HasNextPage()) << "ten frames make two pages";
    // A click past the last page has to leave the index at 5; moving on to 10 would point behind
    // the last frame.
    list->ClickNextPage();
    EXPECT_EQ(list->RankItemIndex(), 5);
    list->ClickPrevPage();
    EXPECT_EQ(list->RankItemIndex(), 0);
}

TEST(QuestRankGroupListViewModelTest, TheModeViewTakesItsDifficultyOnceItsAnimationEnds) {
    const auto list = Make<QuestRankGroupListViewModel>();
    list->Setup(Groups(2), 5, QuestDifficulty::Hard, true);
    EXPECT_TRUE(list->IsHardMode());
    EXPECT_EQ(list->Difficulty, QuestDifficulty::Hard);
    EXPECT_EQ(list->ListAnimation(), QuestRankGroupListViewModel::HIDE_ANIMATION_IMMEDIATELY);
    bool ended = false;
    // The mode the view shows switches at once, while Difficulty follows when the animation
    // reports its end. Code that needs the settled value has to wait for Difficulty and not for
    // IsHardMode.
    list->ChangeNormalMode([&] { ended = true; }, false);
    EXPECT_FALSE(list->IsHardMode());
    EXPECT_EQ(list->Difficulty, QuestDifficulty::Hard) << "not before the animation has ended";
    // No animation is played in this test, so its completion event is raised by hand. That one
    // event both runs the caller's callback and sets the difficulty.
    list->HardModeViewAnimation()->GetEventProvider("m_OnCompleteEvent")->Invoke();
    EXPECT_TRUE(ended);
    EXPECT_EQ(list->Difficulty, QuestDifficulty::Normal);

    int setups = 0;
    list->OnCompleteSetup = [&] { ++setups; };
    // Two released ranks and a highest of 5 make five frames. With 4 of them set up the list stays
    // hidden and the callback waits; with 5 the callback runs and the show animation starts.
    list->CompleteSetup(list->TotalElementCount() - 1);
    EXPECT_EQ(setups, 0) << "not before every frame is set up";
    list->CompleteSetup(list->TotalElementCount());
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(list->ListAnimation(), QuestRankGroupListViewModel::SHOW_ANIMATION);
}

// The start state is a constructor argument so that a derived fixture can run the same sign-in for
// another player. It is set before the registration request goes out, because the answers that
// follow depend on it. The top answer is fetched here but no screen is opened yet, which leaves
// each test room to change it.
struct QuestRankGroupListSceneTest : testing::Test {
    explicit QuestRankGroupListSceneTest(const char* state = "veteran") {
        server.SetStartState(state);
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
        const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        SignIn(answer->GetValue()->UserDataSet->UserAttribute->UserId);
        const auto top = NetworkManager::I()->Request(Make<QuestTopApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return top->Completed(); }));
        response = top->GetValue();
    }

    Handle<QuestRankGroupListScene> Open() {
        const auto param = Make<QuestRankGroupListScene::SceneParam>();
        // The screen gets the same object that the fixture holds, not a copy, so its changes to
        // badges and flags can be read from response.
        param->Response = response;
        AppGameSceneManager::I()->Push<QuestRankGroupListScene>(Value(param));
        SettleNetwork();
        SettleScreens();
        return TopScreen().As<QuestRankGroupListScene>();
    }

    /// The frame that shows that rank.
    static Handle<SceneObject> FrameOf(int rank) {
        // A number can stand in several places on the screen, so the label's path has to end in
        // Body/Rank too. Three steps up from that label lead to the frame that takes the tap. A
        // rank on another page is not in view and gives null.
        for (const Handle<Text>& label : LabelsInView()) {
            const Handle<SceneObject> object = label->GetSceneObject();
            if (label->GetText() == std::to_string(rank) && object->Path().ends_with("Body/Rank"))
                return object->GetTransform()->Parent()->Parent()->Parent()->GetSceneObject();
        }
        return nullptr;
    }

    void TapAndSettle(const Handle<SceneObject>& target) {
        // A failed assertion here leaves this helper but not the test that called it, so the
        // checks after the call still run and may fail as well.
        ASSERT_TRUE(target);
        Tap(target);
        // The network is settled before the screens, since an answer can open a screen that then
        // needs its own frames to come in.
        SettleNetwork();
        SettleScreens();
    }

    TestServer server;
    OffScreen screen;
    Ptr<QuestTopResponse> response;
};

TEST_F(QuestRankGroupListSceneTest, AGroupOpensItsQuestsWhichAreKeptUntilTheirListAsksForThemAgain) {
    const Handle<QuestRankGroupListScene> list = Open();
    ASSERT_TRUE(list && list->ListViewModel());
    EXPECT_EQ(list->ListViewModel()->RankItemList().Count(), 4) << "the veteran's four Normal ranks fill the list";
    EXPECT_EQ(list->ListViewModel()->RankItemIndex(), 0);
    EXPECT_TRUE(list->ListViewModel()->IsReleasedHardMode());
    EXPECT_FALSE(FindUI("Pages")) << "one page turns no pages";
    screen.Screenshot("rank-group-list");

    // The first visit fetches the quests of group 1004 and the second has to show them without a
    // new request. Going back must reveal the same list object, because the kept answers live with
    // it.
    for (int visit = 0; visit < 2; ++visit) {
        TapAndSettle(FrameOf(4));
        const Handle<RankQuestSelectScene> quests = TopScreen().As<RankQuestSelectScene>();
        ASSERT_TRUE(quests) << visit;
        EXPECT_EQ(quests->Param()->ListRank, 4);
        EXPECT_TRUE(quests->Param()->FromRankList);
        EXPECT_EQ(quests->Param()->SelectedQuestParam->QuestGroupId, 1004);
        TapAndSettle(FindUI("Bar/Left/Back"));
        EXPECT_EQ(TopScreen().As<QuestRankGroupListScene>(), list);
    }
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 1u) << "the second visit reads the kept list";
    EXPECT_TRUE(list->IsCached(1004));
    // The event names one group by its id, and that group's quests are dropped. The next tap then
    // has to ask again, which brings the total from 1 request to 2.
    AppGameSceneManager::I()->Dispatch(Value(std::string(QuestRankGroupListScene::REQUEST_CACHE_CLEAR)),
                                       Value(int32_t{1004}));
    EXPECT_FALSE(list->IsCached(1004));
    TapAndSettle(FrameOf(4));
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 2u);
}

TEST_F(QuestRankGroupListSceneTest, MoreThanAPageOfRanksTurnsItsPages) {
    const Ptr<QuestGroupModel> last = response->RankQuestGroups.back();
    // With the player's last group at rank 4 and id 1004, this adds ranks 5 and 6 with the ids
    // 1009 and 1010, which clash with no group already there. Each is a clone, so the last group
    // keeps its own values.
    for (int rank = last->Rank + 1; rank <= 6; ++rank) {
        const auto group = last->Clone<QuestGroupModel>();
        group->Rank = rank;
        group->QuestGroupId = last->QuestGroupId + rank;
        response->RankQuestGroups.push_back(group);
    }
    // The highest rank must not lie below the ranks just added; a higher one from the server is
    // kept.
    response->MaxRank = std::max(response->MaxRank, 6);
    Open();
    ASSERT_TRUE(FindUI("Pages/Next")) << "six ranks make two pages";
    TapAndSettle(FindUI("Pages/Next"));
    RunSeconds(0.5);
    EXPECT_TRUE(FindUI("Pages/Prev"));
}

TEST_F(QuestRankGroupListSceneTest, OpeningANewGroupClearsItsBadgeButACompleteOneKeepsIts) {
    // The badge is set on the answer before the screen opens, because the frames take theirs from
    // it during setup.
    for (const auto& group : response->RankQuestGroups) {
        if (group->QuestGroupId == 1004)
            group->Badge = QuestGroupBadge::New;
    }
    const Handle<QuestRankGroupListScene> list = Open();
    ASSERT_TRUE(list);
    const Ptr<RankGroupFrameViewModel> current = list->ListViewModel()->GetRankGroupFrameViewModel(4);
    const Ptr<RankGroupFrameViewModel> complete = list->ListViewModel()->GetRankGroupFrameViewModel(1);
    EXPECT_EQ(current->Badge(), QuestGroupBadge::New);
    ASSERT_EQ(complete->Badge(), QuestGroupBadge::Complete) << "the veteran has cleared rank 1's quests";
    TapAndSettle(FrameOf(4));
    EXPECT_EQ(current->Badge(), QuestGroupBadge::None);
    // Had just the frame changed, a frame built later from the same answer would show the New
    // badge again.
    EXPECT_EQ(current->Model()->Badge, QuestGroupBadge::None) << "the shared answer follows";
    TapAndSettle(FindUI("Bar/Left/Back"));
    TapAndSettle(FrameOf(1));
    EXPECT_EQ(complete->Badge(), QuestGroupBadge::Complete);
}

TEST_F(QuestRankGroupListSceneTest, AnOpenedGroupShowsLockedUntilItsDirectionIsTappedAway) {
    // The value is the rank that has just opened. The same type and value have to come back in the
    // check request at the end of the test.
    const auto flag = Record<UserGameContentFlagModel>(R"({"Type": 3, "Value": 4})");
    response->UserGameContentFlags.push_back(flag);
    const auto param = Make<QuestRankGroupListScene::SceneParam>();
    param->Response = response;
    // The screen is pushed directly rather than through Open, which reads the top screen and would
    // return nothing while the direction covers the list. The handle from Push stays valid either
    // way.
    const Handle<QuestRankGroupListScene> list = AppGameSceneManager::I()->Push<QuestRankGroupListScene>(Value(param));
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return static_cast<bool>(FindUI("UIOpenRank(Clone)/Tap"));
    }));
    ASSERT_TRUE(list);
    const Ptr<RankGroupFrameViewModel> opened = list->ListViewModel()->GetRankGroupFrameViewModel(4);
    EXPECT_TRUE(opened->IsHighlighted());
    // The group is already released in the answer, yet its frame plays the locked look so that the
    // unlocking can be seen once the direction is gone.
    EXPECT_EQ(opened->Animation(), QuestRankGroupListScene::LOCK);
    EXPECT_EQ(TextOfUI("UIOpenRank(Clone)/Belt/Text"), "Rank 4 unlocked!");
    screen.Screenshot("rank-unlock-direction");
    EXPECT_TRUE(server.Requests("/api/rank-quest/check-new-quest-group").empty()) << "not before it is seen";

    TapAndSettle(FindUI("UIOpenRank(Clone)/Tap"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<QuestRankGroupListScene>(), list);
    EXPECT_TRUE(opened->Animation().empty()) << "unlocked, and ready to play the same again";
    // The flag is taken out of the shared answer as well, or opening the list again with it would
    // play the same direction a second time.
    EXPECT_FALSE(response->GetReleasePerformanceUserContentFlag(QuestDifficulty::Normal));
    // The check goes out as the direction closes; on a busy machine it may still be on its way.
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !server.Requests("/api/rank-quest/check-new-quest-group").empty(); }));
    const auto seen = server.Requests("/api/rank-quest/check-new-quest-group");
    ASSERT_EQ(seen.size(), 1u);
    const auto body = DevServer::Json::from_msgpack(seen[0].body);
    // A missing key reads as 0 and so fails the comparison.
    EXPECT_EQ(body.value("type", 0), 3);
    EXPECT_EQ(body.value("value", 0), 4);
}

TEST_F(QuestRankGroupListSceneTest, ARefusedDifficultyChangeGivesTheInputBackAndKeepsTheFrames) {
    const Handle<QuestRankGroupListScene> list = Open();
    ASSERT_TRUE(list);
    // The fault applies to one answer: the second change further down goes through without
    // anything being reset.
    server->Misbehave("/api/rank-quest/change-difficulty", Fault::Error(DevServer::ErrorType::Notification, "Later"));
    TapAndSettle(FindUI("Difficulty"));
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return static_cast<bool>(FindUI("Dialog/Frame/Buttons/Submit"));
    }));
    TapAndSettle(FindUI("Dialog/Frame/Buttons/Submit"));
    // Input is locked while the change is under way, so the failing path has to release it too.
    // Otherwise the second tap on Difficulty would reach nothing.
    EXPECT_FALSE(UIManager::I()->IsLocked()) << "the screens take input again";
    EXPECT_EQ(list->ListViewModel()->RankItemList().Count(), 4);
    EXPECT_FALSE(list->ListViewModel()->IsHardMode());

    TapAndSettle(FindUI("Difficulty"));
    // Difficulty is written when the mode animation ends, so waiting for it covers both the answer
    // and the animation.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return list->ListViewModel()->Difficulty == QuestDifficulty::Hard;
    }));
    SettleScreens();
    EXPECT_FALSE(UIManager::I()->IsLocked());
    EXPECT_TRUE(list->ListViewModel()->IsHardMode());
    EXPECT_EQ(list->ListViewModel()->RankItemList().Count(), 1) << "Hard's one rank";
    ASSERT_TRUE(list->ListViewModel()->GetRankGroupFrameViewModel(1));
    EXPECT_EQ(list->ListViewModel()->GetRankGroupFrameViewModel(1)->Model()->QuestGroupId, 2001);
    screen.Screenshot("rank-group-list-hard");
}

// The switch sits on the quest list of one rank, but its answer concerns two screens: the open
// list moves to the same rank's group in Hard, and the rank groups below it are rebuilt.
TEST_F(QuestRankGroupListSceneTest, TheRankListsSwitchTurnsNormalToHardAndShowsTheSameRank) {
    const Handle<QuestRankGroupListScene> groups = Open();
    ASSERT_TRUE(groups);
    TapAndSettle(FrameOf(1));
    const Handle<RankQuestSelectScene> quests = TopScreen().As<RankQuestSelectScene>();
    ASSERT_TRUE(quests && quests->SelectViewModel());
    EXPECT_TRUE(quests->SelectViewModel()->AvailableModeChange()) << "Hard has reached rank 1";
    EXPECT_TRUE(quests->SelectViewModel()->ActiveModeChange());
    EXPECT_FALSE(quests->SelectViewModel()->IsHard());
    TapAndSettle(FindUI("ModeChange"));
    EXPECT_EQ(TopScreen().As<RankQuestSelectScene>(), quests) << "the switch opens nothing";
    // The view model is read anew in each round and checked for null, since the change may put
    // another one in its place while the test waits.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return quests->SelectViewModel() && quests->SelectViewModel()->IsHard();
    }));
    SettleScreens();
    const auto changes = server.Requests("/api/rank-quest/change-difficulty");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(changes[0].body).value("difficulty", 0), 2);
    // The list was opened on rank 1 of Normal, group 1001. Rank 1 of Hard is group 2001, so the
    // match goes by rank and not by group id.
    EXPECT_EQ(quests->Param()->SelectedQuestParam->QuestGroupId, 2001) << "Hard's rank 1";
    ASSERT_TRUE(quests->DetailViewModel()->Quest());
    EXPECT_EQ(quests->DetailViewModel()->Quest()->QuestId, 100510001);
    EXPECT_EQ(groups->ListViewModel()->RankItemList().Count(), 1) << "the rank groups below follow the change";
    screen.Screenshot("rank-quest-list-hard");
}

TEST_F(QuestRankGroupListSceneTest, ADifficultyWithoutTheListsRankChangesNothingOnTheList) {
    const Handle<QuestRankGroupListScene> groups = Open();
    ASSERT_TRUE(groups);
    TapAndSettle(FrameOf(1));
    const Handle<RankQuestSelectScene> quests = TopScreen().As<RankQuestSelectScene>();
    ASSERT_TRUE(quests && quests->SelectViewModel());
    // Kept to compare the object itself: a rebuilt view model with equal contents would still
    // count as a change.
    const auto before = quests->SelectViewModel();
    // The answer succeeds but holds no groups, so the search for rank 1 finds nothing. This is a
    // different path from a refused request, and it has to release the input as well.
    server->Misbehave("/api/rank-quest/change-difficulty",
                      Fault::Replace(Answer::FromJson(R"({"questGroups": [], "maxRank": 0})")));
    // Opening rank 1 has already asked for its quest list. Forgetting that request makes the empty
    // check below speak of the switch alone.
    server.ForgetRequests();
    TapAndSettle(FindUI("ModeChange"));
    SettleNetwork();
    SettleScreens();
    EXPECT_EQ(server.Requests("/api/rank-quest/change-difficulty").size(), 1u);
    EXPECT_TRUE(server.Requests("/api/rank-quest/list").empty()) << "no group of rank 1 to ask for";
    EXPECT_EQ(TopScreen().As<RankQuestSelectScene>(), quests);
    EXPECT_EQ(quests->SelectViewModel(), before) << "the list stays as it was";
    EXPECT_EQ(quests->Param()->SelectedQuestParam->QuestGroupId, 1001);
    EXPECT_FALSE(UIManager::I()->IsLocked());
}

// Runs the same registration and top request for a player whose start state has one released rank.
struct QuestRankGroupListRoadTest : QuestRankGroupListSceneTest {
    QuestRankGroupListRoadTest() : QuestRankGroupListSceneTest("road") {}
};

TEST_F(QuestRankGroupListRoadTest, ALockedRankTellsWhichRankOpensIt) {
    const Handle<QuestRankGroupListScene> list = Open();
    ASSERT_TRUE(list);
    // Filling the page would give five frames, so four means that the highest rank stops it: rank
    // 1 is released and 2 to 4 are locked.
    ASSERT_EQ(list->ListViewModel()->RankItemList().Count(), 4) << "rank 1 and the locked ranks up to the highest";
    EXPECT_FALSE(list->ListViewModel()->IsReleasedHardMode());
    TapAndSettle(FrameOf(3));
    // The message names the rank just before the tapped one, 2 for 3, and not the next rank the
    // player could open. A locked frame answers by itself, without asking the server.
    EXPECT_EQ(TextOfUI("Frame/Body/Message"), "Clear rank 2 to unlock.");
    EXPECT_TRUE(server.Requests("/api/rank-quest/list").empty());
}

} // namespace
} // namespace Velk
