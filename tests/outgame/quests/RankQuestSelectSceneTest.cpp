/*
 * Plays the rank quest list as a player would, against a test server: most tests open the screen
 * through the fixture's Open, tap what they find by name or text, let frames and network settle
 * and then look at the view models, the screen on top and the requests sent. Open keeps the
 * server's answer in the fixture, and the screen works on the same quest objects, so a test can
 * change a quest before or after the list is up. The helpers that look up a quest or its frame
 * read that answer and need Open to have run. The last test leaves the screen out and checks only
 * the order in which quests are listed.
 */
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "app/input/pad/UIPadInput.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/boot/DataSets.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/NetworkManager.h"
#include "net/session/ServerTime.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/detail/QuestDetailPopupScene.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"
#include "outgame/sale/SaleItemTopScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/BlurredStills.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// Three quests of the test server's list, told apart by their state for a new player: A can be
// entered at once, while B and D are locked until A is cleared. D is also the rank-up quest and
// therefore stands first.
constexpr int QUEST_A = 100200001;
constexpr int QUEST_B = 100200002;
constexpr int QUEST_D = 100200004;

// Sends a request and runs frames until its answer is in, so the tests can use the value on the
// next line. The wait is checked with EXPECT, as ASSERT returns without a value and cannot stand
// in a function that has one to return.
template <class TApi>
auto Request(const Ptr<TApi>& api) {
    const auto answer = NetworkManager::I()->Request(api);
    EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
    return answer->GetValue();
}

/// Counts the departures that the screens above tell the home of.
struct DepartureLog : AppGameScene {
    // Counts the event and nothing else. Tests that need just some screen over the list push this
    // one too.
    bool OnDeparture(const Value&) {
        ++departures;
        return false;
    }

    // A count and not a flag, so that a departure told twice would show: it must be 0 after a
    // refused entry and 1 after the one that goes through.
    int departures = 0;
};

// Ties the home's departure event to the method above; the count depends on this entry.
VELK_REGISTER(DepartureLog) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDeparture);
}

// GoogleTest makes a new fixture for each test, so each starts with its own server, a new player
// and no answer stored.
struct RankQuestSelectSceneTest : testing::Test {
    RankQuestSelectSceneTest() {
        StartScreens();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        userId = SignInNewPlayer();
    }

    /// The rank's list, as the server sends it but with `justOpened` in the state of a quest just opened.
    /// `storyOnly`'s quest only plays its story.
    Handle<RankQuestSelectScene> Open(std::optional<int> justOpened = std::nullopt, int storyOnly = 0) {
        // Builds the screen's parameter by hand and waits until the list stands. All changes to
        // the quests come before the push, because the screen takes their state in while it is set
        // up: a quest turned to JustOpened afterwards would miss its release.
        const auto param = Make<RankQuestSelectScene::Parameter>();
        param->Response = Request(Make<RankQuestListApi>());
        // Shares the answer and does not copy it: the changes below reach the screen, and so do
        // those a test makes later through QuestOf.
        response = param->Response;
        for (const auto& each : response->Quests) {
            // An empty optional is unequal to every id, so a plain Open() leaves all states as the
            // server sent them.
            if (justOpened == each->QuestId)
                each->State = QuestState::JustOpened;
            // The default 0 is none of the ids above, so no story is made of them unless a test
            // asks for it.
            if (storyOnly == each->QuestId)
                each->ClearAction = QuestClearAction::ReadEpisode;
        }
        param->ListRank = 1;
        param->FromHome = true;
        const auto screen = PushScreen<RankQuestSelectScene>(Value(param));
        SettleScreens();
        return screen;
    }

    /// The tutorial after accepting a quest, pending, of two steps: the departure, then the header's home button.
    static Ptr<TutorialController> PendingAcceptanceTutorial() {
        // The steps lie under their own key, "#steps", which the data set's list names. Both are
        // of the Wait kind: a step stays until something moves the tutorial on.
        Resources::Add("UITutorialData/QuestAcceptance.json",
                       R"({"type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
                           "#steps": {"type": "TutorialHighlightData", "m_HighlightData": [
                               {"HighlightType": "Wait", "Step": "DepartureQuest"},
                               {"HighlightType": "Wait", "Step": "TapHeaderHome"}]}})");
        // Takes the game manager that is there and makes one only if there is none, so a test may
        // have created it before.
        const Ptr<TutorialController> tutorial =
            (GameManager::IsValid() ? GameManager::I() : SceneObject::Create("Game")->AddComponent<GameManager>())
                ->TutorialCtrl();
        // Only marks the tutorial as waiting; the list starts it. A test that wants it running on
        // the list therefore calls this before Open.
        tutorial->SetTutorialTypes({TutorialType::AfterQuestAcceptance});
        return tutorial;
    }

    /// The title and the condition of a quest of the list, in the server's language.
    const QuestModel& QuestOf(int questId) const {
        // Searches the answer of the latest Open, so Open has to come first.
        for (const auto& each : response->Quests) {
            if (each->QuestId == questId)
                return *each;
        }
        // The result is a reference and cannot be empty, so an unknown id throws, which GoogleTest
        // reports as a failure of the test.
        throw std::out_of_range("no such quest");
    }

    /// The frame that shows the quest's name.
    Handle<SceneObject> FrameOf(int questId) const {
        // Finds the frame by the quest's name on the screen and takes the title's direct parent.
        // It gives null while the name is not shown, and it would give the wrong object if the
        // layout put another object between the title and its frame.
        const auto title = FindUIText(QuestOf(questId).Name);
        return title ? title->GetSceneObject()->GetTransform()->Parent()->GetSceneObject() : nullptr;
    }

    // Declared first, so it is up before the constructor's body signs the player in and is
    // destroyed after the other members.
    TestServer server;
    // The new player's id, by which a test can change the account stored on the server.
    std::string userId;
    Ptr<RankQuestListResponse> response;
    // Where the tests read that an entry went through: IsQuestStart turns true once the quest has
    // begun.
    Handle<QuestManager> quest;
    OffScreen screen;
};

// Follows one quest from the tap on its frame to its start. The panel must show the tapped quest
// first, as the departure button acts on the quest in the panel.
TEST_F(RankQuestSelectSceneTest, ListsTheRankUpQuestFirstAndDepartsWithTheTappedQuest) {
    const auto list = Open();
    ASSERT_TRUE(list->SelectViewModel());
    ASSERT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_D) << "the rank-up quest sorts first and is selected";
    screen.Screenshot("rank-quest-list");
    ASSERT_TRUE(FrameOf(QUEST_A));
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    EXPECT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_A);
    EXPECT_TRUE(FindUIText(QuestOf(QUEST_A).ClearCondition));

    // The departure sends a farm update before it enters; here it is answered with an empty
    // object.
    server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")));
    // Drops the requests made while the list was opened, so the comparison below sees those of the
    // departure alone.
    server.ForgetRequests();
    Tap(FindUI("Departure"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    EXPECT_EQ(quest->QuestId(), QUEST_A);
    std::vector<std::string> paths;
    for (const auto& request : server.Requests("/api/"))
        paths.push_back(request.path);
    // Compares the whole list, so a third request or the two in the other order would fail as
    // well.
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/farm/update", "/api/quest/enter"}));
}

// A plain quest's frame shows what clears it, and the list its difficulty when hard.
TEST_F(RankQuestSelectSceneTest, EachFrameShowsWhatClearsItsQuestAndAHardListSaysSo) {
    const auto list = Open();
    EXPECT_FALSE(FindUI("Hard")) << "the normal difficulty is not marked";
    for (const auto& each : response->Quests) {
        // Important quests and those that only play a story are left out; the marks checked here
        // are those under a frame's "Normal" part.
        if (each->Label == QuestLabel::Important || each->ClearAction == QuestClearAction::ReadEpisode)
            continue;
        SCOPED_TRACE(each->Name);
        const Handle<SceneObject> frame = FrameOf(each->QuestId);
        ASSERT_TRUE(frame);
        // Goes through all five marks for each quest: one cleared by defeating a boss must have
        // DefeatBoss on and the other four off. IsActiveSelf reads the mark's own switch, whatever
        // its parents are set to.
        for (const QuestClearAction action :
             {QuestClearAction::DefeatBoss, QuestClearAction::DefeatEnemies, QuestClearAction::ReachDestination,
              QuestClearAction::GatheringItems, QuestClearAction::Defense}) {
            const Handle<Transform> mark = frame->GetTransform()->Find("Normal/" + std::string(EnumName(action)));
            ASSERT_TRUE(mark);
            EXPECT_EQ(mark->GetSceneObject()->IsActiveSelf(), action == each->ClearAction) << EnumName(action);
        }
    }
    // Closes the first list, so that what is found under "Hard" next belongs to the second.
    list->Complete();
    SettleScreens();

    // Set before the second Open, as the list takes the player's difficulty when it is set up.
    UserManager::I()->My()->CurrentQuest()->SelectedDifficulty = QuestDifficulty::Hard;
    const auto hard = Open();
    EXPECT_TRUE(FindUI("Hard")) << "the hard difficulty is marked";
    screen.Screenshot("rank-quest-list-hard");
}

// A quest that may be cleared any number of times says it can be played again, cleared or not; one with a limit
// does not.
TEST_F(RankQuestSelectSceneTest, AQuestWithoutAClearLimitSaysItCanBePlayedAgain) {
    Open();
    ASSERT_TRUE(FrameOf(QUEST_A));
    // States what the test relies on: quest A has no clear limit, which is what 0 means, and is
    // not cleared yet.
    ASSERT_EQ(QuestOf(QUEST_A).ClearableCount, 0);
    ASSERT_NE(QuestOf(QUEST_A).State, QuestState::Cleared);
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Repeat"), TextHolder::StatusTxt(TextIdStatus::Replayable));
    EXPECT_FALSE(FindUIText(TextHolder::Get(TextIdPage::MultiRoomTag_Lap))) << "no count of runs to speak of";

    // QuestOf hands out a const reference, but the quest itself is not const, so it may be changed
    // through the cast. This happens before the tap, which brings the quest into the panel.
    const_cast<QuestModel&>(QuestOf(QUEST_B)).ClearableCount = 1;
    Tap(FrameOf(QUEST_B));
    SettleScreens();
    EXPECT_FALSE(FindUI("Repeat")) << "a quest with a clear limit is not said to be replayable";
}

TEST_F(RankQuestSelectSceneTest, AQuestWithoutAnEndShowsNoTimeLeft) {
    // The threshold of the sample boot data, at which the server also puts the end of a quest that has none.
    const auto boot = Make<BootMasterDataSetModel>();
    boot->UnlimitedExpireAtThreshold = DateTime::FromUnixSeconds(4102444800);
    Database::I().UpdateOtherData(boot);
    const auto list = Open();
    ASSERT_TRUE(list->DetailViewModel() && list->DetailViewModel()->Quest());
    // The quest's end lies exactly at the threshold, so an end equal to it must already count as
    // unlimited and not only a later one.
    EXPECT_TRUE(list->DetailViewModel()->Quest()->IsUnlimitedTimeQuest());
    EXPECT_FALSE(list->DetailViewModel()->HasTimeLimit()) << "no clock reading that the time is up";
}

// Two departures on one list: the server refuses the first and lets the second through. The list
// has to come out of the refusal able to depart again, and the home below may hear of the second
// only.
TEST_F(RankQuestSelectSceneTest, ARefusedEntryShowsItsMessageKeepsTheEnterScreenAndTheNextDepartureEnters) {
    // Pushed before the list, so it lies where the home would and receives the departure event.
    const auto home = PushScreen<DepartureLog>();
    SettleScreens();
    const auto list = Open();
    ASSERT_TRUE(list->SelectViewModel());
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    // Both departures send a farm update, hence the count of 2. The refusal on the next line is
    // given no count and meets only the first entry, as the second one succeeds without another
    // change.
    server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")), 2);
    server->Misbehave("/api/quest/enter", Fault::Error(DevServer::ErrorType::Notification, "Closed for today"));
    Tap(FindUI("Departure"));
    // The message is the answer to the second request of the departure, so the network is worked
    // through on each try until the dialog shows it.
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return TextOfUI("Frame/Body/Message") == "Closed for today";
    })) << "the list shows the server's message";
    SettleScreens();
    // The dialog has to be closed before the key press further down can reach the enter screen.
    Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_FALSE(quest->IsQuestStart());
    EXPECT_EQ(home->departures, 0) << "the home is not told of a departure";
    ASSERT_TRUE(TopScreen().As<QuestEnterScene>()) << "the enter screen stays, to be left";
    PressKey(Key::Escape);
    SettleScreens();
    // Compares with the list opened at the start: it must be the same screen and not a new one.
    ASSERT_EQ(TopScreen().As<RankQuestSelectScene>(), list);

    Tap(FindUI("Departure"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); })) << "a second departure enters";
    SettleScreens();
    EXPECT_EQ(home->departures, 1) << "the entry that went through sets out once";
}

TEST_F(RankQuestSelectSceneTest, ABagOverItsCapacityAsksToSellAndYesOpensTheSaleOfWhatIsOver) {
    const auto list = Open();
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    // Both items below are stored under the signed-in player's id. In the format string doubled
    // braces stand for single ones, and {0} is filled in twice.
    const std::string me(UserManager::I()->My()->UserId());
    Store<UserGeneralItemDataSetModel>(Format(R"({{"UserWeapons":[{{"UserWeaponId":"w","UserId":"{0}"}}],
        "UserMountMonsters":[{{"UserMountMonsterId":"m","UserId":"{0}"}}]}})",
                                              me));
    struct Case {
        std::string_view capacities;
        const TypeInfo* sale;
    };
    // With a maximum of 0 the one item owned is already too many. If only the first kind is over,
    // selling leads straight to the choice of weapons; if both are, it leads to the screen above
    // the single kinds.
    for (const Case& each : {Case{R"([{"Type":1,"Max":0}])", &TypeOf<SaleWeaponSelectScene>()},
                             Case{R"([{"Type":1,"Max":0},{"Type":6,"Max":0}])", &TypeOf<SaleItemTopScene>()}}) {
        SCOPED_TRACE(each.capacities);
        Database::I().UpdateItemCapacities(
            Record<BootMasterDataSetModel>(Format(R"({{"ItemCapacities":{0}}})", each.capacities)));
        // Takes the text from the same check on the player's items that the dialog must agree
        // with; an empty message would mean that nothing is over.
        const std::string message = UserManager::I()->My()->CheckItemCapacitiesOver().message;
        ASSERT_FALSE(message.empty());
        // Forgets once for both departures of the case, so the check for an entry further down
        // covers the answer No as well as Yes.
        server.ForgetRequests();

        // No keeps the list, and nothing is entered.
        Tap(FindUI("Departure"));
        SettleScreens();
        EXPECT_EQ(TextOfUI("Frame/Body/Message"), message);
        EXPECT_EQ(TextOfUI("Frame/Buttons/Submit/Label"), TextHolder::ButtonTxt(TextIdButton::Sell));
        EXPECT_EQ(TextOfUI("Frame/Buttons/Cancel/Label"), TextHolder::ButtonTxt(TextIdButton::Close));
        screen.Screenshot("rank-quest-list-bag-full");
        Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Cancel"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), list);

        // Yes goes to sell.
        Tap(FindUI("Departure"));
        SettleScreens();
        Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
        SettleScreens();
        ASSERT_TRUE(TopScreen());
        // Compares the type's own record, so only exactly the expected screen will do, not one
        // derived from it.
        EXPECT_EQ(&TopScreen()->GetTypeInfo(), each.sale);
        EXPECT_TRUE(server.Requests("/api/quest/enter").empty()) << "the full bag held the departure back";
        EXPECT_FALSE(quest->IsQuestStart());
        // The two sale screens need not lie equally deep over the list, so it goes back until the
        // list is on top. The bound of three ends the loop if the list never comes, and the
        // assertion below then reports it.
        for (int back = 0; back < 3 && TopScreen() != list; ++back) {
            PressKey(Key::Escape);
            SettleScreensAndNetwork();
        }
        ASSERT_EQ(TopScreen(), list);
    }
}

TEST_F(RankQuestSelectSceneTest, DepartingForwardsTheRunningTutorialsStep) {
    // Made before Open, because the list starts a waiting tutorial as it comes up.
    const Ptr<TutorialController> tutorial = PendingAcceptanceTutorial();
    Open();
    ASSERT_TRUE(tutorial->CurrentStepIs(UITutorialStep::DepartureQuest))
        << "the list starts the tutorial waiting on it";
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")));
    Tap(FindUI("Departure"));
    // Checked before the wait for the quest's start: the step goes on with the press of the button
    // and does not depend on the entry having gone through.
    EXPECT_TRUE(tutorial->CurrentStepIs(UITutorialStep::TapHeaderHome)) << "the departure moves the tutorial on";
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
}

TEST_F(RankQuestSelectSceneTest, TheListLiesOverTheBlurredStillThatTheScreenBelowHolds) {
    // A single colour for all that the camera sees, so the still can be recognised again in the
    // list's background.
    const Color town(0.8f, 0.6f, 0.3f);
    AddPlainMainCamera(town);
    // Taken before the list opens, as the screen below would do it. The holder is kept until the
    // picture has been compared and is given back at the end.
    const Ptr<IScreenshotBlurHolder> held = UIManager::I()->CaptureBlurImage();
    Open();
    const Handle<SceneObject> background = FindUI("CommonBlurBg(Clone)/Picture");
    ASSERT_TRUE(background) << "the shared blurred background";
    EXPECT_TRUE(ShowsStillOf(*background->GetComponent<RawImage>(), town));
    held->Release();
}

TEST_F(RankQuestSelectSceneTest, ALimitedQuestCountsDownOnTheServersClockAndClosesAtItsEnd) {
    // The test reads the server's time through GameManager, so one has to exist before the clock
    // is first asked.
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const auto list = Open();
    const auto clock = [] { return GameManager::I()->GetServerTime()->Get(); };
    const auto boot = Make<BootMasterDataSetModel>();
    // Puts the threshold a year ahead, 24 * 365 = 8760 hours, so that an end in one hour counts as
    // a real limit.
    boot->UnlimitedExpireAtThreshold = clock().AddHours(24 * 365);
    Database::I().UpdateOtherData(boot);
    // The very quest the screen shows, not a copy: the new ends set here and below are what the
    // panel and the frame count down to.
    QuestModel& questA = const_cast<QuestModel&>(QuestOf(QUEST_A));
    questA.EndAt = clock().AddHours(1);
    const auto frame = list->SelectViewModel()->GetItemViewModel(Ptr<QuestModel>(&questA));
    ASSERT_TRUE(frame);
    EXPECT_FALSE(list->DetailViewModel()->HasTimeLimit()) << "the rank-up quest shown first has no end";

    Tap(FrameOf(QUEST_A));
    SettleScreens();
    ASSERT_TRUE(list->DetailViewModel()->HasTimeLimit());
    const TimeSpan left = list->DetailViewModel()->ChallengeableTime();
    // The clock runs on between setting the end and reading what is left, so the time is held
    // between 59 minutes and one hour instead of being compared exactly.
    EXPECT_GT(left, TimeSpan::FromMinutes(59));
    EXPECT_LE(left, TimeSpan::FromHours(1));
    EXPECT_TRUE(frame->Acceptable());

    // Moves the end into the past without a tap or a new set-up. One frame must be enough for the
    // panel and the frame to notice, so both have to follow the clock while they are shown.
    questA.EndAt = clock().AddSeconds(-1);
    RunFrames(1);
    // Allows for a negative rest, since the end lies a second or more behind the clock.
    EXPECT_LE(list->DetailViewModel()->ChallengeableTime(), TimeSpan::Zero());
    EXPECT_FALSE(frame->Acceptable()) << "past its end the quest can no longer be entered";
}

TEST_F(RankQuestSelectSceneTest, ALockedQuestCannotDepart) {
    const auto list = Open();
    const Handle<SceneObject> frameB = FrameOf(QUEST_B);
    Tap(frameB);
    SettleScreens();
    EXPECT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_B);
    // The button is still there for a locked quest but takes no press, unlike for a story-only
    // quest, where it is not found at all.
    EXPECT_FALSE(FindUI("Departure")->GetComponent<Button>()->IsInteractable());
    const Handle<Transform> detail = frameB->GetTransform()->Find("Detail");
    ASSERT_TRUE(detail);
    // Asks for the whole chain of parents and not just the button's own switch, as it may be
    // hidden along with a part of the frame.
    EXPECT_FALSE(detail->GetSceneObject()->IsActiveInHierarchy()) << "a locked quest's frame offers no detail";
    // The open quest as the counterpart: the same path leads to a button that does show, so the
    // check above does not pass for want of a right name.
    EXPECT_TRUE(FrameOf(QUEST_A)->GetTransform()->Find("Detail")->GetSceneObject()->IsActiveInHierarchy());
}

TEST_F(RankQuestSelectSceneTest, ALockedQuestListsWhatOpensItAndTheDetailIsAskedForOnce) {
    const auto list = Open();
    Tap(FrameOf(QUEST_B));
    SettleScreens();
    const auto lines = list->DetailViewModel()->UnlockConditions().ToArray();
    ASSERT_EQ(lines.size(), 1u);
    // B waits for the clear of another quest, and that is its only line.
    EXPECT_EQ(lines[0]->Model()->TriggerType, TriggerType::QuestClear);
    EXPECT_TRUE(FindUIText(lines[0]->UnlockMessage())) << "the condition is on the panel";
    EXPECT_FALSE(FindUIText(QuestOf(QUEST_B).ClearCondition)) << "a locked quest shows no clear condition";
    // The parts under "Kind" bear the names of the trigger types, and the one that fits the line
    // is shown.
    EXPECT_TRUE(FindUI("QuestUnlockCondition(Clone)/Kind/QuestClear")) << "the line is marked by its kind";
    EXPECT_FALSE(FindUI("QuestUnlockCondition(Clone)/Kind/RankAchieve"));
    screen.Screenshot("rank-quest-list-locked");

    // The rank-up quest asks for several clears: only the first line wears the lock.
    Tap(FindAllUI("QuestFrame(Clone)").at(0));
    SettleScreens();
    ASSERT_GT(list->DetailViewModel()->UnlockConditions().Count(), 1);
    EXPECT_EQ(FindAllUI("QuestUnlockCondition(Clone)/Heading").size(), 1u);
    // Back to B, because the detail asked for below is that of the quest in the panel.
    Tap(FrameOf(QUEST_B));
    SettleScreens();

    server.ForgetRequests();
    // Opens the same detail twice; the second time has to be served from what the first one
    // brought, which the single request at the end proves.
    for (int opening = 0; opening < 2; ++opening) {
        Tap(FindUI("Panel/Detail"));
        // The popup comes up only with the server's answer the first time, so this waits in real
        // time for it.
        ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(TopScreen().As<QuestDetailPopupScene>()); }));
        SettleScreens();
        EXPECT_EQ(TopScreen().As<QuestDetailPopupScene>()->Param()->Quest->QuestId, QUEST_B);
        Tap(FindUI("Buttons/Close"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), list);
    }
    EXPECT_EQ(server.Requests("/api/quest/detail").size(), 1u) << "the screen keeps the details it was given";
}

TEST_F(RankQuestSelectSceneTest, AFramesDetailButtonShowsItsQuestAndAStoryOnlyQuestIsReadFromTheList) {
    const auto list = Open(std::nullopt, QUEST_A);
    // Looks the frame up anew on each call and gives the part named "Detail" in it, whether or not
    // it is shown.
    const auto detailOf = [&](int questId) { return FrameOf(questId)->GetTransform()->Find("Detail"); };
    ASSERT_TRUE(detailOf(QUEST_D) && detailOf(QUEST_A));
    EXPECT_TRUE(detailOf(QUEST_D)->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_FALSE(detailOf(QUEST_A)->GetSceneObject()->IsActiveInHierarchy()) << "a story has no detail";

    server.ForgetRequests();
    // Taps the button inside the frame, not the frame, so the popup must open with the quest of
    // that frame.
    Tap(detailOf(QUEST_D)->GetSceneObject());
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(TopScreen().As<QuestDetailPopupScene>()); }));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<QuestDetailPopupScene>()->Param()->Quest->QuestId, QUEST_D);
    EXPECT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_D) << "the detail button leaves the selection";
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    ASSERT_EQ(TopScreen(), list);

    // The event itself refuses a story-only or a locked quest, whatever the layout shows.
    for (const int questId : {QUEST_A, QUEST_B}) {
        const auto found =
            std::ranges::find_if(response->Quests, [&](const auto& each) { return each->QuestId == questId; });
        ASSERT_NE(found, response->Quests.end());
        // Calls the event directly, as no tap can reach a button that the frame hides.
        list->SelectViewModel()->ShowDetail(list->SelectViewModel()->GetItemViewModel(*found));
        SettleScreens();
        EXPECT_EQ(TopScreen(), list) << questId;
    }
    // The one request is that of D's popup above; the two refused quests must not have sent
    // another.
    EXPECT_EQ(server.Requests("/api/quest/detail").size(), 1u);

    Tap(FrameOf(QUEST_A));
    SettleScreens();
    ASSERT_TRUE(FindUI("ReadEpisode")) << "a story-only quest is read, not departed";
    EXPECT_FALSE(FindUI("Departure"));
    // Clears the log again, so that the single entry below is the one the press on "ReadEpisode"
    // sent.
    server.ForgetRequests();
    Tap(FindUI("ReadEpisode"));
    SettleNetwork();
    const auto enters = server.Requests("/api/quest/enter");
    ASSERT_EQ(enters.size(), 1u) << "the quest starts at once, with no enter screen";
    // The request's body is MessagePack. If it had no questId, value would give 0, which is not
    // A's id, and the comparison would fail.
    EXPECT_EQ(DevServer::Json::from_msgpack(enters[0].body).value("questId", 0), QUEST_A);
    EXPECT_TRUE(UIManager::I()->IsLocked()) << "the input waits for the quest";
    EXPECT_FALSE(TopScreen().As<QuestEnterScene>());
}

TEST_F(RankQuestSelectSceneTest, AReloadSelectsTheFirstOpenQuestAndTellsTheCacheAndTheBadge) {
    const auto list = Open();
    std::vector<std::string> events;
    int completed = 0;
    // The callback counts its calls, as the caller waiting for the reload must be told exactly
    // once.
    list->RequestUpdate([&] { ++completed; });
    SettleNetwork();
    SettleScreens();
    EXPECT_EQ(completed, 1);
    // One request from Open and one from the reload; nothing was forgotten in between.
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 2u);
    // D and B wait for A: A is the first quest in the server's order that is not cleared.
    EXPECT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_A);
    // The name must be found again once the new answer has been set up.
    EXPECT_TRUE(FindUIText(QuestOf(QUEST_A).Name)) << "the list shows again";
    EXPECT_TRUE(FindUI("Departure"));
}

// The rank-up quest just opened stands sealed in the list under the dimmed release until a tap; then its frame and
// the panel rise above the dimming to play their opening, and once it has faded both are back where they stood.
TEST_F(RankQuestSelectSceneTest, AJustOpenedRankUpQuestIsReleasedOverItsFrameAndPanelAfterATap) {
    // Only D's state is changed, before the screen is pushed, and that alone brings the release up
    // over the list.
    const auto list = Open(QUEST_D);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TopScreen().As<QuestUnlockRankupQuestScene>()); }));
    Ptr<QuestModel> questD;
    for (const auto& each : response->Quests)
        if (each->QuestId == QUEST_D)
            questD = each;
    // Goes through the view model and not through FrameOf: the release needs the transform that
    // the layout gives to it.
    const Handle<Transform> frameTransform = list->SelectViewModel()->GetItemViewModel(questD)->GetTransform();
    ASSERT_TRUE(frameTransform) << "the layout hands the frame its transform";
    const Handle<SceneObject> frame = frameTransform->GetSceneObject();
    // Parent, place among the siblings and position are noted before anything moves. The end of
    // the test compares them, so that both objects are known to be put back and not just left
    // somewhere near.
    const Handle<Transform> content = frame->GetTransform()->Parent();
    const int order = frame->GetTransform()->SiblingIndex();
    const Handle<SceneObject> panelObject = FindUI("UIQuestMenuLeftPopup_New(Clone)/Panel");
    ASSERT_TRUE(panelObject);
    const Handle<Transform> panel = panelObject->GetTransform();
    const Handle<Transform> panelParent = panel->Parent();
    const Vector3 frameAt = frame->GetTransform()->Position();
    const Vector3 panelAt = panel->Position();
    const std::string layout = "UIUnlockRankupQuest(Clone)";
    EXPECT_EQ(TextOfUI(layout + "/Belt/Text"), "A key mission has been unlocked!");
    const Handle<Transform> lock = frame->GetTransform()->Find("Locked");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->GetSceneObject()->IsActiveSelf()) << "shown locked";
    const Handle<Transform> seal = panel->Find("Sealed");
    ASSERT_TRUE(seal);
    EXPECT_TRUE(list->DetailViewModel()->IsLocked());
    EXPECT_TRUE(seal->GetSceneObject()->IsActiveSelf()) << "the panel is sealed too";
    // The layout's tap area cannot be reached at once, so the tap has to wait until it can; one
    // made earlier would not count.
    ASSERT_TRUE(RunUntil([&layout] {
        const Handle<SceneObject> tap = FindUI(layout + "/Tap");
        return tap && IsReachable(tap);
    }));
    EXPECT_EQ(frame->GetTransform()->Parent(), content) << "nothing is lifted before the tap";
    screen.Screenshot("rank-up-quest-release");

    // Looked up before the tap, as the frame and the panel are expected below these two right
    // after it.
    const Handle<SceneObject> liftedItem = FindUI(layout + "/Lifted/Item");
    const Handle<SceneObject> liftedPopup = FindUI(layout + "/Lifted/Popup");
    ASSERT_TRUE(liftedItem && liftedPopup);
    Tap(FindUI(layout + "/Tap"));
    // Two frames are enough for both to be lifted and opened, while the dimming still stands.
    RunFrames(2);
    EXPECT_TRUE(frame->GetTransform()->IsChildOf(liftedItem->GetTransform()));
    EXPECT_TRUE(panel->IsChildOf(liftedPopup->GetTransform()));
    // Lifted into the direction's own layer, which lies nearer: the same place on the screen.
    const auto onScreen = [](const Handle<Transform>& transform) { return transform->Position().XY(); };
    EXPECT_EQ(onScreen(frame->GetTransform()), frameAt.XY()) << "lifted where it stood";
    EXPECT_EQ(onScreen(panel), panelAt.XY());
    EXPECT_FALSE(lock->GetSceneObject()->IsActiveSelf()) << "its real state";
    EXPECT_FALSE(seal->GetSceneObject()->IsActiveSelf()) << "the panel opens with it";
    screen.Screenshot("rank-up-quest-unlock");

    EXPECT_TRUE(TopScreen().As<QuestUnlockRankupQuestScene>()) << "until the dimming has faded";
    ASSERT_TRUE(RunUntil([] { return !TopScreen().As<QuestUnlockRankupQuestScene>(); }));
    // The same parent would not be enough: at another sibling index the frame would come back at a
    // different place in the list.
    EXPECT_EQ(frame->GetTransform()->Parent(), content);
    EXPECT_EQ(frame->GetTransform()->SiblingIndex(), order) << "in its place in the list";
    EXPECT_EQ(panel->Parent(), panelParent);
    EXPECT_EQ(onScreen(frame->GetTransform()), frameAt.XY()) << "back where it stood";
    EXPECT_EQ(onScreen(panel), panelAt.XY());
    EXPECT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_D);
}

TEST_F(RankQuestSelectSceneTest, AListWithoutAJustOpenedQuestPlaysNoRelease) {
    const auto list = Open();
    // Gives a release ten frames in which it would have come up, before its absence is checked.
    RunFrames(10);
    EXPECT_TRUE(TopScreen().As<RankQuestSelectScene>());
    EXPECT_FALSE(list->DetailViewModel()->IsLocked()) << "nor seals its panel";
}

// One early quest hides its secret first-clear rewards outright, where the others only show that one is there.
TEST_F(RankQuestSelectSceneTest, TheQuestThatKeepsItsSecretRewardsUnhintedListsOnlyTheRewardsItShows) {
    // Builds the parameter by itself and not through Open, because the rewards have to be added
    // before the screen is pushed. The fixture's own answer stays empty here, so QuestOf and
    // FrameOf cannot be used.
    const auto param = Make<RankQuestSelectScene::Parameter>();
    param->Response = Request(Make<RankQuestListApi>());
    param->ListRank = 1;
    param->FromHome = true;
    // Makes a new reward on each call, so no two quests share one.
    const auto hidden = [] {
        const auto reward = Make<QuestClearRewardModel>();
        reward->IsHidden = true;
        return reward;
    };
    Ptr<QuestModel> unhinted;
    Ptr<QuestModel> other;
    for (const auto& each : param->Response->Quests) {
        (each->QuestId == QUEST_D ? unhinted : other) = each;
        // Every quest gets a hidden reward at the end of its list, so the quests differ in their
        // id and not in what they hide.
        each->FirstClearRewards.push_back(hidden());
    }
    ASSERT_TRUE(unhinted && other);
    // The id by which the list knows the quest that gives no hint. It is set after the loop, which
    // still tells D by its own id.
    unhinted->QuestId = 100001102;
    // Leaves out the hidden reward just added: with two rewards from the server the list now holds
    // three, and two must remain.
    const std::size_t shown = unhinted->FirstClearRewards.size() - 1;
    const std::size_t otherCount = other->FirstClearRewards.size();
    const auto list = PushScreen<RankQuestSelectScene>(Value(param));
    SettleScreens();
    ASSERT_EQ(list->DetailViewModel()->Quest(), unhinted);
    // The hidden reward is taken out of the quest itself and not merely passed over by the panel.
    EXPECT_EQ(unhinted->FirstClearRewards.size(), shown);
    // The panel puts the first-clear rewards and the ordinary ones into one list, so its count is
    // the sum of both.
    EXPECT_EQ(static_cast<std::size_t>(list->DetailViewModel()->Rewards().Count()),
              shown + unhinted->ClearRewards.size());
    EXPECT_EQ(other->FirstClearRewards.size(), otherCount) << "any other quest keeps its hidden reward";
}

// A story quest cleared over the list puts its clear dialog in the list's place.
TEST_F(RankQuestSelectSceneTest, AStoryQuestsClearDialogTakesTheListsPlace) {
    const auto list = Open();
    const auto param = Make<ScenarioQuestClearDialogScene::SceneParam>("", nullptr, Action<>{}, Action<>{});
    // Sends the event straight to the screens, so no story has to be played for the dialog to
    // come.
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::ChangeScenarioQuestClearDialog, Value(param));
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<ScenarioQuestClearDialogScene>());
    // The handle turns false once its screen no longer exists, which tells a list that was
    // replaced from one that is only covered.
    EXPECT_FALSE(list) << "the list is gone, not under the dialog";
}

// Back on the list, a character who joined meanwhile is introduced.
TEST_F(RankQuestSelectSceneTest, BackOnTheListAJoinedCharacterIsIntroduced) {
    Resources::Add("UITutorialData/TutorialHighlightSet_CharacterJoin2.json",
                   R"({"type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
                       "#steps": {"type": "TutorialHighlightData", "m_HighlightData": [
                           {"HighlightType": "Wait", "Step": "TapHeaderHome"}]}})");
    const Ptr<TutorialController> tutorial =
        (GameManager::IsValid() ? GameManager::I() : SceneObject::Create("Game")->AddComponent<GameManager>())
            ->TutorialCtrl();
    Open();
    // No tutorial is waiting yet, so opening the list must not start one.
    ASSERT_FALSE(tutorial->IsUITutorialRunning());
    const auto above = PushScreen<DepartureLog>();
    SettleScreens();
    // Set while another screen covers the list, so only the return to it can start the tutorial.
    tutorial->SetTutorialTypes({TutorialType::CharacterJoin2});
    // Closing the upper screen is what brings the list back and lets it look for a waiting
    // tutorial.
    above->Complete();
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<RankQuestSelectScene>());
    EXPECT_TRUE(tutorial->CurrentStepIs(UITutorialStep::TapHeaderHome)) << "the list starts the waiting tutorial";
}

// Coming back to the list ends the running tutorial's step that it showed and starts the next once it is back.
TEST_F(RankQuestSelectSceneTest, BackOnTheListARunningTutorialsStepEndsAndTheNextStarts) {
    const Ptr<TutorialController> tutorial = PendingAcceptanceTutorial();
    Open();
    ASSERT_TRUE(tutorial->CurrentStepIs(UITutorialStep::DepartureQuest));
    const auto above = PushScreen<DepartureLog>();
    SettleScreens();
    // Covering the list must not end the step; only coming back does, as the next lines show.
    EXPECT_TRUE(tutorial->CurrentStepIs(UITutorialStep::DepartureQuest)) << "a screen above leaves the step";
    above->Complete();
    SettleScreens();
    EXPECT_TRUE(tutorial->CurrentStepIs(UITutorialStep::TapHeaderHome));
    // The second step is the last one, and it too waits, so the tutorial is still running after
    // the first has ended.
    EXPECT_TRUE(tutorial->IsUITutorialRunning());
}

// A list made while the screen is dark uncovers it; one made over a lit screen leaves the fade alone.
TEST_F(RankQuestSelectSceneTest, AListMadeUnderAFadedOutScreenFadesItIn) {
    const Handle<UIFade> fade = UIManager::I()->Fade();
    // Darkens the screen first and gives the fade a second to finish; the assertion makes sure
    // that the list really is made in the dark.
    fade->Out();
    RunSeconds(1);
    ASSERT_TRUE(fade->IsFadeOut());
    Open();
    // The list only starts the fade, which then needs time of its own before the alpha has come
    // down to 0.
    RunSeconds(1);
    EXPECT_FALSE(fade->IsFadeOut());
    EXPECT_EQ(fade->FadeAlpha(), 0.0f);
}

// The difficulty switch turns a Normal player's list to Hard; a list that already shows the other difficulty (opened
// for one Hard quest) sends nothing.
TEST_F(RankQuestSelectSceneTest, TheDifficultySwitchAsksForTheOtherDifficultyUnlessTheListShowsIt) {
    // Adds a rank at difficulty 2 to the account on the server, so the player has one to switch
    // to. It comes before Open, which asks for the list.
    server.ChangeStoredAccount(userId, [](DevServer::Json& account) {
        account["data"]["userDataSet"]["userCurrentQuest"]["ranks"].push_back({{"difficulty", 2}, {"rank", 1}});
    });
    UserManager::I()->My()->CurrentQuest()->SelectedDifficulty = QuestDifficulty::Normal;
    const auto screen = Open();
    server.ForgetRequests();
    screen->SelectViewModel()->ClickModeChange();
    // The list's difficulty changes only with the server's answer, hence the wait in real time
    // after the click.
    ASSERT_TRUE(RunUntilInRealTime([&] { return screen->SelectViewModel()->Difficulty == QuestDifficulty::Hard; }));
    const auto changes = server.RequestsTo("/api/rank-quest/change-difficulty");
    ASSERT_EQ(changes.size(), 1u);
    // Hard goes to the server as 2, the same number as in the rank added above.
    EXPECT_EQ(DevServer::Json::from_msgpack(changes[0].body).value("difficulty", 0), 2);
    screen->Complete();
    SettleScreens();

    const auto param = Make<RankQuestSelectScene::Parameter>();
    // Uses the answer of the Open above once more; the difficulty of this list comes from the
    // selected quest and not from the answer.
    param->Response = response;
    param->ListRank = 1;
    param->SelectedQuest() = {.QuestGroupId = 0, .QuestId = QUEST_A, .Difficulty = QuestDifficulty::Hard};
    // The player stays at Normal while the list is opened for a Hard quest. This difference is
    // what makes the switch useless here.
    UserManager::I()->My()->CurrentQuest()->SelectedDifficulty = QuestDifficulty::Normal;
    const auto forOne = PushScreen<RankQuestSelectScene>(Value(param));
    SettleScreens();
    ASSERT_EQ(forOne->SelectViewModel()->Difficulty, QuestDifficulty::Hard);
    EXPECT_FALSE(forOne->SelectViewModel()->ActiveModeChange());
    server.ForgetRequests();
    // Called directly although the switch is not offered, so the view model itself has to refuse.
    forOne->SelectViewModel()->ClickModeChange();
    // Leaves time for a request to go out, since its absence is what is checked next.
    RunSeconds(1);
    EXPECT_TRUE(server.RequestsTo("/api/rank-quest/change-difficulty").empty());
}

// The list's controls change with its set-up and with each quest tapped; the gamepad's cursor is set up for them anew.
TEST_F(RankQuestSelectSceneTest, TheGamepadCursorIsSetUpForTheListAndAgainForEachQuestTapped) {
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    // Puts the cursor away, so that seeing it again proves that the list has set it up. The same
    // is done before each of the two taps below.
    cursor->Release();
    const auto list = Open();
    ASSERT_TRUE(list->SelectViewModel());
    EXPECT_TRUE(cursor->IsVisible()) << "after the list's set-up";

    cursor->Release();
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    ASSERT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_A);
    EXPECT_TRUE(cursor->IsVisible()) << "after another quest was chosen";

    cursor->Release();
    // The same quest as before: the selection does not change, so the cursor must stay away this
    // time.
    Tap(FrameOf(QUEST_A));
    SettleScreens();
    EXPECT_FALSE(cursor->IsVisible()) << "the chosen quest tapped again changes nothing";
}

TEST_F(RankQuestSelectSceneTest, AFailedReloadShowsTheOldListAgainAndCompletes) {
    const auto list = Open();
    // Kept as a pointer to compare with later: after the failure it must be the same answer and
    // not an equal one.
    const Ptr<RankQuestListResponse> shown = list->GetCurrentResponse();
    server->Misbehave("/api/rank-quest/list", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    int completed = 0;
    list->RequestUpdate([&] { ++completed; });
    SettleNetwork();
    SettleScreens();
    // The reload ends only when the error's dialog has been closed, so this comes before the count
    // is checked.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_EQ(completed, 1) << "the resume that waits for the reload goes on";
    EXPECT_EQ(list->GetCurrentResponse(), shown);
    EXPECT_TRUE(FindUIText(QuestOf(QUEST_D).Name)) << "the list is not left hidden";
    // D stays selected. A reload that succeeds would have chosen A, the first open quest, so this
    // also shows that no new list was set up.
    EXPECT_EQ(list->DetailViewModel()->Quest()->QuestId, QUEST_D);
    EXPECT_TRUE(FindUI("Departure"));
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// Only a rank's list lifts its Important quest as the rank-up quest; a plain or a character's list sorts it as any
// other.
TEST(QuestListSort, AfterImportantFirstThenTheRankUpInARanksListThenLockedThenOpenThenClearedKeepingTheGivenOrder) {
    struct Case {
        const char* name;
        int label;
        int state;
    };
    // State Locked 2, New 5, Cleared 7; label Normal 1, Important 2, AfterImportant 3.
    const Case quests[] = {{"cleared", 1, 7}, {"open", 1, 5},  {"locked", 1, 2},  {"important", 2, 2},
                           {"open 2", 1, 5},  {"after", 3, 7}, {"locked 2", 1, 2}};
    // Kept in the mixed order given above, as quests that rank the same must come out in that
    // order.
    std::vector<Ptr<QuestModel>> models;
    for (const Case& each : quests)
        models.push_back(Testing::Record<QuestModel>(std::string(R"({"Name": ")") + each.name + R"(", "Label": )" +
                                                     std::to_string(each.label) + R"(, "State": )" +
                                                     std::to_string(each.state) + "}"));
    struct Sorted {
        QuestListKind kind;
        std::vector<std::string> order;
        bool importantIsRankUp;
    };
    // Follow "important", a locked quest given between "locked" and "locked 2". In a rank's list
    // it moves up behind "after"; in a plain one its label counts for nothing and it stays between
    // the two. "after" leads both times although it is cleared, so its label outweighs its state.
    for (const Sorted& expected :
         {Sorted{QuestListKind::Rank, {"after", "important", "locked", "locked 2", "open", "open 2", "cleared"}, true},
          Sorted{QuestListKind::Plain,
                 {"after", "locked", "important", "locked 2", "open", "open 2", "cleared"},
                 false}}) {
        // Both kinds are sorted from the same models, so the second result must not depend on the
        // first.
        const std::vector<Ptr<SelectableQuestItem>> items = CreateSortedList(models, expected.kind);
        std::vector<std::string> sorted;
        for (const auto& item : items)
            sorted.push_back(item->Model->Name);
        EXPECT_EQ(sorted, expected.order);
        const auto important =
            std::ranges::find_if(items, [](const auto& item) { return item->Model->Name == "important"; });
        ASSERT_NE(important, items.end());
        // The mark on the item has to agree with the sorting: the same quest is the rank-up quest
        // in a rank's list and an ordinary one in a plain list.
        EXPECT_EQ((*important)->IsRankUpQuest(), expected.importantIsRankUp);
    }
}

} // namespace
} // namespace Velk
