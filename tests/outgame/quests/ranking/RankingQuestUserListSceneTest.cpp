/*
 * Checks the ranking lists, the reward list and the player's own record, from the requests they
 * send down to the layout of a row. The fixture's OpenTop clears the result and the notices, and
 * OpenCurrent goes on through the hard difficulty to the running ranking. Tests then scroll, click
 * or set a fault and compare the rows with the page requests the server has received. Faults must
 * be set before the step that sends the request they are meant for. Tests of single rows and bands
 * fill the records by hand and call Setup.
 */
#include "outgame/quests/ranking/RankingQuestUserListScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/quests/ranking/RankingQuestRewardListViewModel.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "outgame/quests/ranking/RankingQuestUserListViewModel.h"
#include "outgame/quests/ranking/RankingQuestViewModel.h"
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

/// The middle of the sample's second schedule; the first has ended.
constexpr std::int64_t JUNE_15_2026 = 1781524800;
/// The sample's rivals and, last, the player's best of 7:30 on the hard difficulty, in pages of 20: pages 0 to 2.
constexpr int RIVALS = 47;
// Forty-eight rows fill pages 0 and 1 with 20 each and leave 8 for page 2.
constexpr int ROWS = RIVALS + 1;

// The server is built first and destroyed last, and its clock is a constant, so the second
// schedule stays the running one for the whole test. QuestManager is created but not kept, as no
// test here reads it.
struct RankingQuestUserListSceneTest : testing::Test {
    RankingQuestUserListSceneTest() : server(DevServer::Options{.clock = [] { return JUNE_15_2026; }}) {
        server.SetStartState("mid-game");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        // The threshold lies about 73 years past the fixture's clock, 4102444800 against
        // 1781524800 seconds. The running ranking is expected to offer its rewards as a schedule
        // with a deadline, so its end has to count as a real one.
        Database::I().SetUnlimitedExpireAtThreshold(DateTime::FromUnixSeconds(4102444800));
        server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")), 10);
    }

    /// The top with its notices read.
    void OpenTop() {
        top = AppGameSceneManager::I()->Push<RankingQuestTopScene>(Value(Make<RankingQuestTopScene::Parameter>()));
        Settle();
        // The last schedule's result, then the notices.
        while (const auto next = FindUI("UIRankingQuestRankResult(Clone)/Tap")
                                     ? FindUI("UIRankingQuestRankResult(Clone)/Tap")
                                     : FindUI("CommonDialog(Clone)/Frame/Buttons/Submit")) {
            // Each pass takes the rank result if it is there and a notice otherwise, then looks
            // again, so the number of notices does not matter.
            Tap(next);
            Settle();
        }
        // An ASSERT in a helper leaves the helper alone and not the test, so tests assert the
        // screen they reach for themselves.
        ASSERT_TRUE(top->ViewModel());
    }

    /// The running ranking, from the hard difficulty's button.
    void OpenCurrent() {
        // Ends with the click on the ranking and does not check which screen came of it, so tests
        // that make the first page fail can use it too.
        OpenTop();
        top->ViewModel()->ClickQuestItemFrame(top->ViewModel()->GetDifficultyProperty(QuestDifficulty::Hard));
        Settle();
        ASSERT_TRUE(TopScreen().As<RankingQuestScene>());
        TopScreen().As<RankingQuestScene>()->ViewModel()->ClickRanking();
        Settle();
    }

    // Waits for the scene manager while serving the network, then for the open requests, then for
    // the screens. Paging tests need it between two scrolls, because a scroll during a running
    // request is ignored.
    static void Settle() {
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
    }

    // Gives the page numbers in the order of the requests, as the text the query carried. A
    // request without a page number makes at throw, which fails the test instead of passing
    // unnoticed.
    std::vector<std::string> PagesAsked(std::string_view path) const {
        std::vector<std::string> pages;
        for (const DevServer::Request& request : server.RequestsTo(path))
            pages.push_back(request.query.at("scrollIndex"));
        return pages;
    }

    TestServer server;
    OffScreen screen;
    Handle<RankingQuestTopScene> top;
};

TEST_F(RankingQuestUserListSceneTest, TheRunningRankingPagesInOneAtATimeUpToItsLastPage) {
    OpenCurrent();
    const auto list = TopScreen().As<CurrentRankingQuestUserListScene>();
    ASSERT_TRUE(list && list->ViewModel());
    const RankingQuestUserListViewModel& model = *list->ViewModel();
    EXPECT_EQ(model.Title(), "Meadow Sprint (SAMPLE)");
    EXPECT_TRUE(model.CanConfirmReward()) << "a schedule with a deadline";
    // The first page alone, and ASSERT because row 0 is read next.
    ASSERT_EQ(model.Ranking().Count(), 20);
    EXPECT_EQ(model.Ranking()[0]->RankText(), "#1");
    EXPECT_EQ(model.Ranking()[0]->BestTime(), "02:00.00");
    ASSERT_TRUE(model.My());
    EXPECT_EQ(model.My()->BestTime(), "07:30.00");
    // The best of 07:30.00 is behind all 47 rivals, so the place is 48. It is known from the first
    // page on, although the player's row itself is on page 2.
    EXPECT_EQ(model.My()->Rank(), ROWS) << "slower than every rival";
    EXPECT_TRUE(model.My()->PartyUnit(0)->IsPartyUnit()) << "the party of the player's record";
    EXPECT_EQ(FindAllUI("Rank/Medal/First").size(), 1u) << "the first place's gold star";
    EXPECT_EQ(FindAllUI("Rank/Medal/Second").size(), 1u);
    EXPECT_EQ(FindAllUI("Rank/Medal/Third").size(), 1u);
    screen.Screenshot("ranking-quest-current-list");

    // Kept to compare the object itself after paging. A list rebuilt with equal rows would pass a
    // check of the texts but not this one.
    const Ptr<RankingPlayerViewModel> firstRow = model.Ranking()[0];
    // The bottom reached again while a page is on its way asks for nothing more.
    list->ViewModel()->ReachScrollBottom();
    // No Settle stands between the two calls, so the second one meets a request that is still
    // open. The pages asked for below are 0 and 1, with no second 1 and no 2.
    list->ViewModel()->ReachScrollBottom();
    EXPECT_TRUE(list->IsUpdating());
    Settle();
    EXPECT_EQ(PagesAsked("/api/ranking-quest/active-ranking"), (std::vector<std::string>{"0", "1"}));
    // The first round fetches page 2; the other three reach the bottom of a complete list and must
    // send nothing.
    for (int repeat = 0; repeat < 4; ++repeat) {
        list->ViewModel()->ReachScrollBottom();
        Settle();
    }
    EXPECT_EQ(PagesAsked("/api/ranking-quest/active-ranking"), (std::vector<std::string>{"0", "1", "2"}))
        << "none beyond the last page";
    ASSERT_EQ(model.Ranking().Count(), ROWS);
    EXPECT_EQ(model.Ranking()[0], firstRow) << "a page is appended; the rows before it stay as they were";
    // Rows are counted from 0 and ranks from 1, so row 47 holds rank 48.
    EXPECT_EQ(model.Ranking()[ROWS - 1]->Rank(), ROWS);
    EXPECT_EQ(model.Ranking()[ROWS - 1]->Model->UserId, model.My()->Model->UserId);
}

TEST_F(RankingQuestUserListSceneTest, PagingStopsAtAnEmptyPageAndAfterAFailedOne) {
    OpenCurrent();
    const auto list = TopScreen().As<CurrentRankingQuestUserListScene>();
    ASSERT_TRUE(list && list->ViewModel());
    // The answer still names page 2 as the last one but brings no rows. An empty page must
    // therefore end the paging by itself, whatever last page is given with it.
    server->Misbehave("/api/ranking-quest/active-ranking",
                      Fault::Replace(Answer::FromJson(R"({"maxScrollIndex": 2, "topUsers": []})")));
    list->ViewModel()->ReachScrollBottom();
    Settle();
    list->ViewModel()->ReachScrollBottom();
    Settle();
    // Page 0 and the empty page make two requests; the second scroll added none.
    EXPECT_EQ(PagesAsked("/api/ranking-quest/active-ranking").size(), 2u) << "an empty page ends the ranking";
    EXPECT_EQ(list->ViewModel()->Ranking().Count(), 20);

    // Going back and opening the ranking again gives a new list that starts over at page 0, so the
    // stop of the old one does not carry on.
    AppGameSceneManager::I()->Dispatch(Value("ClickBack"));
    Settle();
    TopScreen().As<RankingQuestScene>()->ViewModel()->ClickRanking();
    Settle();
    const auto again = TopScreen().As<CurrentRankingQuestUserListScene>();
    ASSERT_TRUE(again && again->ViewModel());
    server->Misbehave("/api/ranking-quest/active-ranking", Fault::Error(DevServer::ErrorType::Retryable, "Busy"));
    again->ViewModel()->ReachScrollBottom();
    Settle();
    again->ViewModel()->ReachScrollBottom();
    Settle();
    // The count runs over the whole test: two from the first list, then the new list's page 0 and
    // its failed page. The last scroll adds no fifth.
    EXPECT_EQ(PagesAsked("/api/ranking-quest/active-ranking").size(), 4u) << "a failed page stops the paging";
}

TEST_F(RankingQuestUserListSceneTest, ANoticeOnTheFirstPageShowsTheErrorAndRebuildsTheTop) {
    server->Misbehave("/api/ranking-quest/active-ranking",
                      Fault::Error(DevServer::ErrorType::Notification, "The ranking is being tallied."));
    // The fault was set beforehand and meets the list's first request, so the helper ends with the
    // error's dialog showing and not with a list.
    OpenCurrent();
    EXPECT_EQ(TextOfUI("CommonDialog(Clone)/Frame/Body/Message"), "The ranking is being tallied.");
    EXPECT_FALSE(FindUI("Mine/Label")) << "no list is built";
    Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
    Settle();
    const auto rebuilt = TopScreen().As<RankingQuestTopScene>();
    ASSERT_TRUE(rebuilt) << "the top rebuilds itself";
    // A new top and not the old one brought back, so its schedule is asked for again.
    EXPECT_NE(rebuilt, top);
}

// A first page that failed without a notice used to set the list up from no answer.
TEST_F(RankingQuestUserListSceneTest, AFirstPageThatFailsOtherwiseClosesTheListAfterTheCommonHandling) {
    OpenTop();
    server->Misbehave("/api/ranking-quest/ranking-result", Fault::Error(DevServer::ErrorType::Retryable, "Later"));
    top->ViewModel()->ClickPrevRanking();
    Settle();
    // One request shows that the failed page is not tried again by itself.
    EXPECT_EQ(server.RequestsTo("/api/ranking-quest/ranking-result").size(), 1u);
    // The same top as before: a failure of this kind closes the list and leaves the top as it was,
    // while a notice has it rebuilt.
    EXPECT_EQ(TopScreen(), top) << "the list closes";
    EXPECT_FALSE(FindUI("Mine/Label")) << "and loaded nothing";
}

TEST_F(RankingQuestUserListSceneTest, ThePreviousRankingTakesItsScheduleFromTheAnswerAndOffersNoRewards) {
    OpenTop();
    top->ViewModel()->ClickPrevRanking();
    Settle();
    const auto list = TopScreen().As<PreviousRankingQuestUserListScene>();
    ASSERT_TRUE(list && list->ViewModel());
    // The title is the ended schedule's and not the running one's, which shows that the list takes
    // it from the answer.
    EXPECT_EQ(list->ViewModel()->Title(), "Thornback Dash (SAMPLE)");
    EXPECT_FALSE(list->ViewModel()->CanConfirmReward());
    // The top asks for the schedule before its own: 2 is running, so 1 is sent.
    EXPECT_EQ(server.RequestsTo("/api/ranking-quest/ranking-result").at(0).query.at("rankingQuestScheduleId"), "1");
    EXPECT_EQ(TextOfUI("Mine/Label"), "Final place");
}

TEST_F(RankingQuestUserListSceneTest, ARowShowsItsTimeOnlyWhenThereIsOneAndAnUnknownTitleAsAnEmptyPlate) {
    struct Case {
        int32_t bestTime;
        bool shown;
        const char* text;
    };
    // A time of 0 counts as a time in this list, though the quest's own view model treats a best
    // of 0 as none; only the negative value hides it here. 123456 hundredths are 1234.56 seconds,
    // which is 20 minutes and 34.56 seconds.
    for (const Case& row : {Case{-1, false, ""}, Case{0, true, "00:00.00"}, Case{123456, true, "20:34.56"}}) {
        const auto user = Make<RankingQuestUserModel>();
        user->Rank = 3;
        user->BestTime = row.bestTime;
        user->EmblemId = 424242;
        RankingPlayerViewModel model;
        model.Setup(user);
        EXPECT_EQ(model.ExistBestTime(), row.shown) << row.bestTime;
        EXPECT_EQ(model.BestTime(), row.text) << row.bestTime;
        // An unknown title still gives an emblem object, one that is not set, so the row can draw
        // an empty plate.
        ASSERT_TRUE(model.Emblem());
        EXPECT_FALSE(model.Emblem()->IsSet()) << "no such title";
    }
    RankingPlayerViewModel untouched;
    // Setup takes a null user and leaves the row without a model and without an emblem.
    untouched.Setup(nullptr);
    EXPECT_FALSE(untouched.Model);
    EXPECT_FALSE(untouched.Emblem());
}

TEST_F(RankingQuestUserListSceneTest, ARowShowsThreeUnitsOfItsPartyAndATapNamesTheUnitForItsDetail) {
    std::string characterId;
    // The loop keeps the last character's id. Which one it is does not matter, as long as the
    // player owns it.
    for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
        characterId = character->UserCharacterId;
    ASSERT_FALSE(characterId.empty());
    // A party of one leaves two places empty; one of four shows its first three.
    for (const int32_t units : {1, 4}) {
        const auto user = Make<RankingQuestUserModel>();
        // Unit numbers start at 1, while the places of a row are counted from 0.
        for (int32_t no = 1; no <= units; ++no) {
            const auto unit = Make<UserPartyUnitModel>();
            unit->No = no;
            unit->UserCharacterId = characterId;
            user->UserPartyUnits.push_back(unit);
        }
        const auto row = Make<RankingPlayerViewModel>();
        row->Setup(user);
        // cmp_less compares the unsigned index with the signed count by value. With one unit only
        // place 0 is filled; with four all three places are, and the fourth unit has none.
        for (std::size_t index = 0; index < RankingPlayerViewModel::PARTY_UNITS; ++index)
            EXPECT_EQ(row->PartyUnit(index)->IsPartyUnit(), std::cmp_less(index, units)) << units << " " << index;
        std::vector<int32_t> tapped;
        row->OnClickUnitButton.Add(row.Get(), [&](const Ptr<RankingPlayerViewModel>& from, int32_t unitNo) {
            EXPECT_EQ(from, row);
            tapped.push_back(unitNo);
        });
        // The first and the third place are clicked. In a party of one the third is empty and
        // reports nothing, which leaves 1 alone; in a party of four the clicks report units 1 and
        // 3.
        row->PartyUnit(0)->Click();
        row->PartyUnit(2)->Click();
        EXPECT_EQ(tapped, (units == 1 ? std::vector<int32_t>{1} : std::vector<int32_t>{1, 3}))
            << "an empty place names no unit";

        // The detail pages through that player's party.
        const RankingUserPartyUnitDetail detail(user);
        // The detail is made from the whole party, so it counts four units where the row shows
        // three.
        EXPECT_EQ(detail.GetAssignedUnitCount(), units);
        EXPECT_EQ(detail.Units().size(), static_cast<std::size_t>(units));
        ASSERT_TRUE(detail.GetUnit(1));
        EXPECT_EQ(detail.GetUnit(1)->Unit()->UserCharacterId, characterId);
        EXPECT_FALSE(detail.GetUnit(99)) << "no such unit";
        EXPECT_EQ(detail.GetIncludedUserPartyUnits().size(), static_cast<std::size_t>(units));
    }
}

TEST_F(RankingQuestUserListSceneTest, TheRewardListShowsTheSchedulesBandsAndANoticeRebuildsTheTop) {
    OpenCurrent();
    const auto list = TopScreen().As<CurrentRankingQuestUserListScene>();
    ASSERT_TRUE(list && list->ViewModel());
    list->ViewModel()->ClickRewardListButton();
    Settle();
    const auto rewards = TopScreen().As<RankingQuestRewardListScene>();
    ASSERT_TRUE(rewards && rewards->ViewModel());
    // The running schedule's id goes along with the request, so the bands are those of schedule 2.
    EXPECT_EQ(server.RequestsTo("/api/ranking-quest/ranking-reward").at(0).query.at("currentRankingQuestScheduleId"),
              "2");
    const auto& bands = rewards->ViewModel()->List();
    // ASSERT, since the three bands are read by index below.
    ASSERT_EQ(bands.Count(), 3);
    EXPECT_FALSE(bands[0]->IsRankRange());
    EXPECT_EQ(bands[0]->RankText(), "#1");
    EXPECT_EQ(bands[1]->RankRangeText(), "#2~10");
    EXPECT_EQ(bands[2]->RankRangeText(), "#11~") << "open-ended";
    EXPECT_EQ(bands[2]->Rewards().Count(), 1);
    EXPECT_EQ(FindAllUI("Rank/Medal/First").size(), 1u) << "the band of the first place alone";
    EXPECT_EQ(FindAllUI("Range/Open").size(), 1u) << "the open-ended band reaches down";
    screen.Screenshot("ranking-quest-rewards");

    AppGameSceneManager::I()->Dispatch(Value(std::string("ClickBack")));
    Settle();
    // Set after the first reward list has loaded, so the second click meets it. The list's handle
    // is still good, because going back closed the reward screen alone.
    server->Misbehave("/api/ranking-quest/ranking-reward",
                      Fault::Error(DevServer::ErrorType::Notification, "The term has ended."));
    list->ViewModel()->ClickRewardListButton();
    Settle();
    const auto rebuilt = TopScreen().As<RankingQuestTopScene>();
    ASSERT_TRUE(rebuilt) << "the top rebuilds itself, with no list";
    EXPECT_NE(rebuilt, top);
}

TEST_F(RankingQuestUserListSceneTest, AnswersWithoutRowsOrRewardsStillOpenTheirListsEmpty) {
    server->Misbehave("/api/ranking-quest/active-ranking", Fault::Replace(Answer::FromJson("{}")));
    OpenCurrent();
    const auto list = TopScreen().As<CurrentRankingQuestUserListScene>();
    ASSERT_TRUE(list && list->ViewModel()) << "the list opens";
    EXPECT_EQ(list->ViewModel()->Ranking().Count(), 0);
    // Either no own row at all or a row without a model will do; both mean that there is no record
    // to show.
    EXPECT_FALSE(list->ViewModel()->My() && list->ViewModel()->My()->Model) << "no record of the player's either";
    // With no last page in the answer, reaching the bottom must send nothing, or an empty list
    // would go on asking.
    list->ViewModel()->ReachScrollBottom();
    Settle();
    EXPECT_EQ(PagesAsked("/api/ranking-quest/active-ranking"), (std::vector<std::string>{"0"}))
        << "an answer without a last page has none after it";

    // The same for the rewards: an answer without bands opens an empty list and is not taken for
    // an error.
    server->Misbehave("/api/ranking-quest/ranking-reward", Fault::Replace(Answer::FromJson("{}")));
    list->ViewModel()->ClickRewardListButton();
    Settle();
    const auto rewards = TopScreen().As<RankingQuestRewardListScene>();
    ASSERT_TRUE(rewards && rewards->ViewModel()) << "the reward list opens";
    EXPECT_EQ(rewards->ViewModel()->List().Count(), 0);
}

TEST_F(RankingQuestUserListSceneTest, TheOwnRowOpensThePlayersBestRecordWhichClosesByItsButton) {
    OpenCurrent();
    const auto list = TopScreen().As<CurrentRankingQuestUserListScene>();
    ASSERT_TRUE(list && list->ViewModel());
    list->ViewModel()->ClickOwnPartyUnit();
    Settle();
    const auto record = TopScreen().As<RankingQuestBestRecordPartyUnitScene>();
    ASSERT_TRUE(record && record->ViewModel());
    // The scene shows the same record object that the own row holds.
    EXPECT_EQ(record->ViewModel()->Model, list->ViewModel()->My()->Model) << "the player's own record";
    Tap(FindUI("UIRankingQuestPartyRecord(Clone)/Frame/Buttons/Close"));
    Settle();
    EXPECT_EQ(TopScreen(), list);
}

// The own row holds its units with their mount monsters' corners clear of its border, and the list's first row
// stands below the list's faded top edge.
TEST_F(RankingQuestUserListSceneTest, TheOwnRowHoldsItsUnitsAndTheFirstRowIsClearOfTheFadedTop) {
    OpenCurrent();
    ASSERT_TRUE(TopScreen().As<CurrentRankingQuestUserListScene>());
    const Handle<SceneObject> mine = FindUI("Mine/My");
    ASSERT_TRUE(mine);
    const RectTransform& row = *RectTransform::Of(*mine);
    // Every bound of the own row is measured in the row's own space, so the row's place on the
    // screen and the canvas scale do not enter the comparison. Here y is the lower edge and YMax
    // the upper one.
    const Rect frame = row.BoundsIn(row);
    // What the units keep clear of the row's border.
    constexpr float BORDER = 4;
    int mounts = 0;
    for (const std::string_view unit : {"Mine/My/Party/Unit1", "Mine/My/Party/Unit2", "Mine/My/Party/Unit3"}) {
        for (const std::string_view part : {"/Button/Character", "/Button/MountMonster"}) {
            // A unit may have no mount monster, or its object may be switched off. Such parts are
            // skipped, since nothing of them shows.
            const Handle<SceneObject> shown = FindUI(std::string(unit) + std::string(part));
            if (!shown || !shown->IsActiveInHierarchy())
                continue;
            const Rect bounds = RectTransform::Of(*shown)->BoundsIn(row);
            EXPECT_GE(bounds.y, frame.y + BORDER) << unit << part;
            EXPECT_LE(bounds.YMax(), frame.YMax() - BORDER) << unit << part;
            // The comparison adds 1 for a mount monster and 0 for a character. The check after the
            // loops needs at least one, or skipped parts would let the corners pass unmeasured.
            mounts += part.ends_with("MountMonster");
        }
    }
    EXPECT_GT(mounts, 0) << "the player's record has a mount monster";
    // The first unit's battle power stands under it, inside the row.
    const Handle<SceneObject> power = FindUI("Mine/My/Party/Unit1/Power");
    ASSERT_TRUE(power);
    const std::string text = power->GetComponent<Text>()->GetText();
    // Digits and grouping commas only, and at least one character, so a placeholder text or an
    // unset label fails.
    EXPECT_TRUE(!text.empty() && text.find_first_not_of("0123456789,") == std::string::npos) << text;
    const Rect powerBounds = RectTransform::Of(*power)->BoundsIn(row);
    EXPECT_GE(powerBounds.y, frame.y + BORDER);
    // The upper edge of the power may reach less than one unit above the button's lower edge,
    // which leaves room for rounding but not for a visible overlap.
    EXPECT_LT(powerBounds.YMax(), RectTransform::Of(*FindUI("Mine/My/Party/Unit1/Button"))->BoundsIn(row).y + 1);

    const Handle<SceneObject> viewport = FindUI("List/Viewport");
    ASSERT_TRUE(viewport);
    const RectTransform& space = *RectTransform::Of(*viewport);
    // The mask's vertical softness is the height of the strip at the edge in which the content
    // fades.
    const float fade = static_cast<float>(viewport->GetComponent<RectMask>()->Softness().y);
    float top = -1e9f;
    // Looks for the highest upper edge among the active rows instead of trusting the order of the
    // children. Inactive ones are left out because they may stand anywhere.
    for (const Handle<Transform>& each : FindUI("List/Viewport/Content")->GetTransform()->Children()) {
        if (each->GetSceneObject()->IsActiveInHierarchy())
            top = std::max(top, RectTransform::Of(*each->GetSceneObject())->BoundsIn(space).YMax());
    }
    // Both sides are in the viewport's space: the highest row has to start at or below the
    // viewport's upper edge less the fade.
    EXPECT_LE(top, space.BoundsIn(space).YMax() - fade) << "the first row's top border is not faded out";
    screen.Screenshot("ranking-quest-own-row");
}

// IsRankRange tells whether the band covers more than one place, while RankRangeText is written as
// a range either way: 1 to 1 is no range but still reads #1~1. An end of 0 means open-ended, so
// 101 to 0 is a range and reads #101~ with nothing after the sign.
TEST(RankingQuestRewardListItemViewModelTest, ABandOfOnePlaceStillReadsAsARange) {
    LoadTexts();
    struct Case {
        int32_t from, to;
        bool range;
        const char* text;
    };
    for (const Case& row : {Case{1, 1, false, "#1~1"}, Case{101, 0, true, "#101~"}, Case{2, 10, true, "#2~10"}}) {
        RankingQuestRewardModel band;
        band.FromRank = row.from;
        band.ToRank = row.to;
        RankingQuestRewardListItemViewModel item;
        item.Setup(band);
        EXPECT_EQ(item.IsRankRange(), row.range) << row.from;
        EXPECT_EQ(item.RankRangeText(), row.text) << row.from;
        // The bands made here carry no rewards, so there is no emblem to show.
        EXPECT_FALSE(item.HasEmblem());
    }
}

} // namespace
} // namespace Velk
