/*
 * Exercises the controller that holds the list of pending tutorials and starts, chains and ends
 * them. The first fixture covers the list and the waiting start; the second adds a test server and
 * a signed-in player, so that the completions sent can be read back. A test typically sets the
 * pending list, asks for a start, runs frames until it is decided, ends the running step and
 * settles the network before it checks requests. The local list and the server's record are
 * checked apart, since a type can leave one without the other.
 */
#include "outgame/tutorial/TutorialController.h"
#include "TutorialFixture.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/NetworkManager.h"
#include "outgame/tutorial/UITutorial.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/BareInGameScene.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using enum TutorialType;
using DevServer::Json;

struct TutorialControllerTest : testing::Test {
    TutorialControllerTest() {
        // The screens are started first, then the game manager is created, because the controller
        // is fetched through the manager's global instance.
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        tutorial = GameManager::I()->TutorialCtrl();
    }

    Ptr<TutorialController> tutorial;
};

TEST_F(TutorialControllerTest, TheQueriesFollowThePendingListInTheServersOrder) {
    EXPECT_EQ(tutorial->NextTutorialType(), TutorialType{}) << "none for an empty list";
    EXPECT_FALSE(tutorial->CanStartTutorial());
    // The vector is spelled out because bare braces could also initialise the overload that takes
    // a single type.
    EXPECT_FALSE(tutorial->HasTutorial(std::vector<TutorialType>{}));

    tutorial->SetTutorialTypes({RankingQuest, CharacterShop});
    EXPECT_EQ(tutorial->NextTutorialType(), RankingQuest);
    EXPECT_TRUE(tutorial->CanStartTutorial());
    EXPECT_TRUE(tutorial->HasTutorial(CharacterShop));
    // A list matches when at least one of its types is pending: CharacterShop is enough here,
    // while FarmBreed and EndRoll both miss. An empty list matches nothing, even when tutorials
    // are pending.
    EXPECT_TRUE(tutorial->HasTutorial({FarmBreed, CharacterShop}));
    EXPECT_FALSE(tutorial->HasTutorial({FarmBreed, EndRoll}));
    EXPECT_FALSE(tutorial->HasTutorial(std::vector<TutorialType>{}));

    tutorial->SetTutorialTypes({EndRoll});
    EXPECT_FALSE(tutorial->HasTutorial(CharacterShop)) << "a new list replaces the old one";
    EXPECT_EQ(tutorial->NextTutorialType(), EndRoll);

    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    EXPECT_FALSE(tutorial->GetUITutorial());
    EXPECT_EQ(tutorial->CurrentTutorialType(), TutorialType{});
    // Even None does not match, so a caller cannot use this query to find out that nothing is
    // running.
    EXPECT_FALSE(tutorial->CurrentStepIs(UITutorialStep::None)) << "no step while nothing runs";
    EXPECT_FALSE(tutorial->CurrentWaitStepIs(UITutorialStep::None));
}

TEST_F(TutorialControllerTest, AStartWaitsForTheSceneStackThenReportsThatNoneStartedAndKeepsTheList) {
    tutorial->SetTutorialTypes({RankingQuest, QuestHard});
    // Keeps each answer, not just the last, so that a callback called twice or too early shows up.
    std::vector<bool> heard;
    int started = 0;
    AddSampleLayout("Menu");
    AppGameSceneManager::I()->Push<SampleScreen>(Value(SampleScreenParam{.name = "Menu"}));
    // Guards the premise: without a transition under way, the start would have nothing to wait
    // for.
    ASSERT_TRUE(AppGameSceneManager::I()->IsBusy());
    tutorial->StartTutorial({tutorial, [&](bool isMoved) { heard.push_back(isMoved); }}, false,
                            {tutorial, [&] { ++started; }});
    EXPECT_FALSE(tutorial->CanStartTutorial()) << "a waiting start keeps a second one out";
    RunFrames(1);
    EXPECT_TRUE(heard.empty()) << "nothing is decided during a transition";

    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_FALSE(AppGameSceneManager::I()->IsBusy());
    // Neither pending type starts a tutorial here, so the move callback hears false once and the
    // start callback is not called.
    EXPECT_EQ(heard, std::vector{false});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(tutorial->NextTutorialType(), RankingQuest);
    EXPECT_TRUE(tutorial->HasTutorial(QuestHard)) << "types that screens end stay pending";
    EXPECT_TRUE(tutorial->CanStartTutorial()) << "the start is over";
}

TEST_F(TutorialControllerTest, EndingATypeRemovesOneOccurrenceAndTellsTheServerOnce) {
    TestServer server;
    SignInNewPlayer();

    // FarmBreed is listed twice: ending it once turns the list into RankingQuest, FarmBreed. The
    // local removal is immediate, but the completion callback waits for the server's answer.
    tutorial->SetTutorialTypes({FarmBreed, RankingQuest, FarmBreed});
    int completed = 0;
    tutorial->EndTutorial(FarmBreed, {tutorial, [&] { ++completed; }});
    EXPECT_EQ(tutorial->NextTutorialType(), RankingQuest) << "the type leaves the list at once";
    EXPECT_TRUE(tutorial->HasTutorial(FarmBreed)) << "only its first occurrence";
    EXPECT_EQ(completed, 0) << "until the server has recorded it";
    SettleNetwork();
    EXPECT_EQ(completed, 1);
    const auto requests = server.Requests("/api/tutorial/complete");
    ASSERT_EQ(requests.size(), 1u);
    // The body is MessagePack, and the types travel as an array of enum numbers, here FarmBreed's
    // 10 alone.
    EXPECT_EQ(Json::from_msgpack(requests[0].body).value("tutorialTypes", Json()), Json::array({10}));
}

TEST_F(TutorialControllerTest, TheHomeToFarmEpisodeIsKeptUntilForgotten) {
    EXPECT_FALSE(tutorial->IsHomeToFarmEpisode());
    tutorial->SetHomeToFarmTutorialEpisode("ep_farm_01", 2);
    EXPECT_TRUE(tutorial->IsHomeToFarmEpisode());
    EXPECT_EQ(tutorial->HomeToFarmEpisodeAssetName(), "ep_farm_01");
    EXPECT_EQ(tutorial->HomeToFarmTargetFarmIndex(), 2);
    // The setter that stores the episode also clears it, when it is given default values.
    tutorial->SetHomeToFarmTutorialEpisode({}, 0);
    EXPECT_FALSE(tutorial->IsHomeToFarmEpisode());
}

// Guided tutorials

/// A tutorial of one highlight step that a screen would finish, with a network to tell the server.
struct GuidedTutorialTest : TutorialTest {
    // Signing in makes requests of its own, so the record is emptied to leave only what the test
    // causes. The user id is kept for tests that change the player's state on the server.
    GuidedTutorialTest() {
        userId = SignInNewPlayer();
        server.ForgetRequests();
    }

    // The single Wait step does not finish by itself, so the tutorial stays on it until the test
    // ends it through FinishCurrentStep or ForceFinish.
    static void AddWaitSet(const std::string& name) {
        AddSet(name, R"([{"HighlightType": "Wait", "Step": "TapHeaderHome"}])");
    }

    // Asks for a start and runs one frame so that it can be decided. The answers add up over
    // several calls within a test, as heard and started are not reset here.
    void Start(bool isGamePad = false) {
        tutorial->StartTutorial({tutorial, [this](bool isMoved) { heard.push_back(isMoved); }}, isGamePad,
                                {tutorial, [this] { ++started; }});
        RunFrames(1);
    }

    // Decodes the types of each completion request in the order sent. A body without the field
    // yields a null value, which then fails the comparison in the test.
    std::vector<Json> Completions() const {
        std::vector<Json> sent;
        for (const auto& request : server.Requests("/api/tutorial/complete"))
            sent.push_back(Json::from_msgpack(request.body).value("tutorialTypes", Json()));
        return sent;
    }

    TestServer server;
    std::string userId;
    std::vector<bool> heard;
    int started = 0;
};

TEST_F(GuidedTutorialTest, TheFirstStartableTypeStartsItsSetOrItsGamepadTwin) {
    struct Case {
        std::vector<TutorialType> pending;
        bool isGamePad;
        const char* set;
    };
    AddWaitSet("TutorialHighlightSet_Scout");
    AddWaitSet("TutorialHighlightSet_Scout_GP");
    AddWaitSet("TutorialHighlightSet_CharacterJoin");
    AddWaitSet("TutorialHighlightSet_Departure_FreeWalk_Quest");
    // RankingQuest is passed over, so CharacterShop starts the Scout set, or its _GP twin with a
    // gamepad. CharacterJoin has no twin registered and falls back to the plain set. FreeWalkQuest
    // is passed over although its set is registered.
    for (const Case& test : {Case{{RankingQuest, CharacterShop}, false, "TutorialHighlightSet_Scout"},
                             Case{{RankingQuest, CharacterShop}, true, "TutorialHighlightSet_Scout_GP"},
                             Case{{CharacterJoin}, true, "TutorialHighlightSet_CharacterJoin"},
                             Case{{FreeWalkQuest, CharacterJoin}, false, "TutorialHighlightSet_CharacterJoin"}}) {
        tutorial->SetTutorialTypes(test.pending);
        Start(test.isGamePad);
        ASSERT_TRUE(tutorial->IsUITutorialRunning()) << test.set;
        // One matching name is enough, so the unknown "Other" does no harm.
        EXPECT_TRUE(tutorial->IsActiveTutorial({"Other", test.set}));
        // In each case the type that starts is the last one pending, which lets the same
        // expression serve all four.
        EXPECT_TRUE(tutorial->IsActiveAnyTutorialType({test.pending.back()}));
        EXPECT_TRUE(tutorial->CurrentStepIs(UITutorialStep::TapHeaderHome));
        EXPECT_TRUE(GameManager::I()->IsTutorialExecute());
        EXPECT_FALSE(tutorial->CanStartTutorial());
        // Ends the tutorial between cases, as a running one would keep the next start out.
        tutorial->GetUITutorial()->ForceFinish();
        RunFrames(2);
        EXPECT_FALSE(tutorial->IsUITutorialRunning()) << "nothing else in the list starts";
    }
    EXPECT_EQ(started, 4);
}

// The claiming tutorial of the breeder missions stands on the mission list: away from it, it is passed over, and the
// dialog after the first claim waits behind it, so a screen elsewhere starts the next tutorial or none and is not held.
TEST_F(GuidedTutorialTest, TheClaimingTutorialStartsOnlyOnTheMissionListAndTheDialogAfterItWaits) {
    AddWaitSet("TutorialHighlightSet_BreederMissionReceive");
    AddWaitSet("TutorialHighlightSet_BreederMissionReceiveComplete");
    AddWaitSet("TutorialHighlightSet_CharacterJoin");
    tutorial->SetTutorialTypes({BreederMissionRecive, BreederMissionReciveComplete});
    Start();
    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    EXPECT_EQ(heard, std::vector<bool>{false}) << "the screen is told nothing started";
    EXPECT_TRUE(tutorial->HasTutorial({BreederMissionRecive, BreederMissionReciveComplete}));

    // The same two types stand in front again, now with a startable one behind them: both are
    // passed over and CharacterJoin runs.
    tutorial->SetTutorialTypes({BreederMissionRecive, BreederMissionReciveComplete, CharacterJoin});
    Start();
    EXPECT_TRUE(tutorial->IsActiveTutorial({"TutorialHighlightSet_CharacterJoin"}));
    tutorial->GetUITutorial()->ForceFinish();
    RunFrames(2);

    // With the claiming type gone from the list, nothing holds the dialog back any more.
    tutorial->SetTutorialTypes({BreederMissionReciveComplete});
    Start();
    EXPECT_TRUE(tutorial->IsActiveTutorial({"TutorialHighlightSet_BreederMissionReceiveComplete"}))
        << "once the claim's own tutorial is done, the dialog after it starts anywhere";
}

TEST_F(GuidedTutorialTest, AnEndedTutorialIsCompletedOnTheServerAndTheNextPendingOneFollows) {
    AddWaitSet("QuestFirstAcceptance");
    AddWaitSet("TutorialHighlightSet_CharacterJoin");
    tutorial->SetTutorialTypes({QuestAcceptance, RankingQuest, CharacterJoin});
    Start();
    ASSERT_EQ(tutorial->CurrentTutorialType(), QuestAcceptance);
    // Finishing the last step completes QuestAcceptance and makes the controller look for the next
    // startable type. It skips RankingQuest, which stays in the list, and starts CharacterJoin
    // without another call to Start.
    tutorial->GetUITutorial()->FinishCurrentStep();
    RunFrames(1);
    EXPECT_EQ(tutorial->CurrentTutorialType(), CharacterJoin) << "started by the controller itself";
    EXPECT_EQ(tutorial->TutorialTypes(), (std::vector{RankingQuest, CharacterJoin}));
    tutorial->GetUITutorial()->FinishCurrentStep();
    RunFrames(1);
    SettleNetwork();
    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    // The move callback is held until the chain ends, so two tutorials yield one answer. The
    // requests carry 14 for QuestAcceptance and 53 for CharacterJoin, in the order they ended.
    EXPECT_EQ(heard, std::vector{false}) << "the chain's end hears that none followed";
    EXPECT_EQ(started, 1) << "only the first start has a start callback";
    EXPECT_EQ(Completions(), (std::vector{Json::array({14}), Json::array({53})}));
    EXPECT_EQ(tutorial->TutorialTypes(), std::vector{RankingQuest});
}

TEST_F(GuidedTutorialTest, TypesThatScreensEndThemselvesAreNotToldToTheServerByTheEndStep) {
    for (const TutorialType type : {FreeWalkQuest, EndFreeWalkQuest, BreederMissionRecive, EndRoll})
        EXPECT_FALSE(TutorialController::SendsCompletion(type)) << EnumName(type);
    for (const TutorialType type : {FarmBreed, QuestAcceptance, DLCItemDrop})
        EXPECT_TRUE(TutorialController::SendsCompletion(type)) << EnumName(type);
    // Runs one of those types to its end: it leaves the local list like any other, but no request
    // goes out.
    AddWaitSet("TutorialHighlightSet_EndRoll");
    tutorial->SetTutorialTypes({EndRoll});
    Start();
    tutorial->GetUITutorial()->FinishCurrentStep();
    SettleNetwork();
    EXPECT_TRUE(Completions().empty());
    EXPECT_TRUE(tutorial->TutorialTypes().empty());
}

TEST_F(GuidedTutorialTest, ATutorialWhoseFirstStepEndsItAtOnceIsHeardAndLeavesTheWayOpen) {
    // Unlike a Wait step, this one ends without help, so the tutorial is over although the test
    // never finishes a step. The running state, the current type and the highlight must all be
    // cleared in that case too, or later starts would be blocked.
    AddSet("QuestFirstAcceptance", R"([{"HighlightType": "SceneEvent", "EventName": "TUTORIAL_TEST_EVENT"}])");
    tutorial->SetTutorialTypes({QuestAcceptance, RankingQuest});
    Start();
    SettleNetwork();
    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    EXPECT_FALSE(GameManager::I()->IsTutorialExecute());
    EXPECT_EQ(tutorial->CurrentTutorialType(), TutorialType{});
    EXPECT_EQ(Completions(), std::vector{Json::array({14})});
    EXPECT_EQ(tutorial->TutorialTypes(), std::vector{RankingQuest});
    EXPECT_EQ(heard, std::vector{false}) << "the chain found nothing more to start";
    EXPECT_TRUE(tutorial->CanStartTutorial());
    EXPECT_FALSE(UIManager::I()->TutorialHighlight);
}

TEST_F(GuidedTutorialTest, AMissingDataSetEndsItsTypeHereAloneAndTheNextStarts) {
    // The content lacks the sets of some types: the first of them is the missing one here.
    const std::vector<TutorialType> types = EnumValues<TutorialType>();
    // Searches for a type that has an entry but no loadable data set, so the test does not depend
    // on one fixed name. DLCItemDrop is left out because it opens a dialog, and FreeWalkQuest
    // because the ordinary start passes it over.
    const auto missing = std::ranges::find_if(types, [](TutorialType type) {
        const auto entry = TutorialController::EntryOf(type);
        return type != DLCItemDrop && type != FreeWalkQuest && entry &&
               !Resources::Load<TutorialHighlightDataSet>(UITutorial::TUTORIAL_DATA_PATH_ROOT + entry->DataSetName);
    });
    ASSERT_NE(missing, types.end());
    AddWaitSet("TutorialHighlightSet_CharacterJoin");
    tutorial->SetTutorialTypes({*missing, CharacterJoin});
    // The expected error has to be announced before the start that causes it. Its text contains
    // the name of the set that could not be loaded.
    ExpectError(TutorialController::EntryOf(*missing)->DataSetName);
    Start();
    SettleNetwork();
    EXPECT_EQ(tutorial->CurrentTutorialType(), CharacterJoin);
    // The type is dropped from the local list only, so the chain can go on while no completion is
    // sent for it.
    EXPECT_EQ(tutorial->TutorialTypes(), std::vector{CharacterJoin});
    EXPECT_TRUE(Completions().empty()) << "the server still has it pending";
}

// A completion that the server answers with flags tells the screens "update_user_flag", so that the home and the quest
// top read them at once; one that sets nothing tells nobody. On the road, completing the quest acceptance sets the home
// menu's flag, and the character join's sets nothing.
TEST_F(GuidedTutorialTest, ACompletionThatSetsFlagsTellsTheScreensToReadThemAgain) {
    const Handle<SampleScreen> screen = PushSample({.name = "Menu"});
    AddWaitSet("TutorialHighlightSet_CharacterJoin");
    AddWaitSet("QuestFirstAcceptance");
    // The quest acceptance opens the home menu, as the server sees it, only when it was under way.
    server.MakeTutorialsPending(userId, {QuestAcceptance});
    // The screen's counter runs on across both cases, so the numbers are totals: still 0 after the
    // character join, then 1 after the quest acceptance. In the reverse order the join would have
    // to expect 1.
    const std::pair<TutorialType, int> cases[] = {{CharacterJoin, 0}, {QuestAcceptance, 1}};
    for (const auto& [type, updates] : cases) {
        tutorial->SetTutorialTypes({type});
        Start();
        ASSERT_EQ(tutorial->CurrentTutorialType(), type);
        tutorial->GetUITutorial()->FinishCurrentStep();
        RunFrames(1);
        SettleNetwork();
        // Stops the test here when nothing was sent, because calling back() on an empty vector is
        // undefined.
        ASSERT_FALSE(Completions().empty());
        EXPECT_EQ(Completions().back(), Json::array({Engine::ToNumber(type)}));
        EXPECT_EQ(screen->userFlagUpdates, updates) << Engine::EnumName(type);
    }
}

TEST_F(GuidedTutorialTest, TheDropTutorialIsADialogWhoseCloseEndsItOnTheServer) {
    PushSample({.name = "Menu"});
    tutorial->SetTutorialTypes({RankingQuest, DLCItemDrop});
    ExpectError("dlc_material_open");
    Start();
    // The dialog blocks further starts like a running tutorial does, yet it does not count as a UI
    // tutorial, so the two queries differ from the highlight case.
    EXPECT_FALSE(tutorial->CanStartTutorial()) << "while the dialog is open";
    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    // The screens settle before the network because the completion is only sent once the dialog
    // has closed.
    SettleScreens();
    SettleNetwork();
    EXPECT_EQ(Completions(), std::vector{Json::array({72})});
    EXPECT_EQ(tutorial->TutorialTypes(), std::vector{RankingQuest});
    EXPECT_EQ(heard, std::vector{false}) << "the chain found nothing more";
}

TEST_F(GuidedTutorialTest, TheQuestsOwnTutorialWaitsForThePlayUIStartsOnlyItsTypeAndChainsNothing) {
    AddWaitSet("TutorialHighlightSet_ReturnFreeWalkQuest");
    AddWaitSet("QuestFirstAcceptance");
    // The pending type has a data set and could start, so its absence later shows that the quest's
    // tutorial ignores this list, both when it starts and when it ends.
    tutorial->SetTutorialTypes({QuestAcceptance});
    SceneObject::Create("Quest")->AddComponent<QuestManager>();
    tutorial->StartQuestUITutorial(EndFreeWalkQuest);
    RunFrames(3);
    EXPECT_FALSE(tutorial->IsUITutorialRunning()) << "not before the play's UI is ready";
    EXPECT_FALSE(tutorial->CanStartTutorial()) << "while it waits";

    // Supplies the play UI that the start was waiting for; the request made earlier goes through
    // without being repeated.
    PushScreen<BareInGameScene>();
    RunFrames(3);
    ASSERT_TRUE(tutorial->IsUITutorialRunning());
    EXPECT_EQ(tutorial->CurrentTutorialType(), EndFreeWalkQuest);
    EXPECT_TRUE(tutorial->IsActiveTutorial({"TutorialHighlightSet_ReturnFreeWalkQuest"}));
    tutorial->GetUITutorial()->FinishCurrentStep();
    RunFrames(3);
    SettleNetwork();
    EXPECT_FALSE(tutorial->IsUITutorialRunning()) << "nothing is chained after the quest's own tutorial";
    EXPECT_TRUE(Completions().empty());
    EXPECT_EQ(tutorial->TutorialTypes(), std::vector{QuestAcceptance});

    // The request is dropped instead of left waiting. QuestAcceptance is still pending, so
    // CanStartTutorial turns true again at once.
    tutorial->StartQuestUITutorial(FreeWalkQuest);
    RunFrames(3);
    EXPECT_FALSE(tutorial->IsUITutorialRunning()) << "another type has no tutorial in the quest";
    EXPECT_TRUE(tutorial->CanStartTutorial()) << "and leaves the way open";
}

} // namespace
} // namespace Velk
