/*
 * Drives the home screen from its opening to its close against a test server. A test usually
 * prepares records, flags or managers, opens the home, reports the town arrival as finished, and
 * then taps buttons or dispatches events and looks at which screen is on top, what the server was
 * asked and how often the home's callbacks ran. Preparation comes before the opening wherever the
 * home reads it on its way to starting. Because screens, requests and loads finish later than the
 * call that begins them, the tests settle screens and network between an action and its check. The
 * last test uses the home's menu model alone, without a screen.
 */
#include "outgame/home/HomeTopScene.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/input/InputManager.h"
#include "app/input/pad/UIGamePadButton.h"
#include "app/input/pad/UIPadInput.h"
#include "app/sceneui/SceneUI.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/boot/DataSets.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/registry/Database.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/format/Json.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/scene/GameSceneManagerComponent.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/TownPerformances.h"
#include "ingame/popups/InAppNotificationEntry.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/BootApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "outgame/breeding/missions/BreederMissionScene.h"
#include "outgame/farm/FarmCounterScene.h"
#include "outgame/farm/UIFarmGimmickMenu.h"
#include "outgame/gacha/GachaTopScene.h"
#include "outgame/home/HomeHatchingDialogViewModel.h"
#include "outgame/home/HomeTopGamePadScene.h"
#include "outgame/home/HomeTopViewModel.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/home/submenu/SubMenuScene.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/party/top/PartyTopScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"
#include "outgame/quests/rank/QuestRankUpPopupScene.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/quests/top/QuestTopScene.h"
#include "outgame/quests/worldmap/WorldMapScene.h"
#include "outgame/shops/CharacterShopScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "platform/billing/BillingManager.h"
#include "platform/desktop/DesktopLibrary.h"
#include "platform/native/NativeBridge.h"
#include "platform/store/NativeBilling.h"
#include "presentation/graphics/UIScreenshotBlurSetter.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/BlurredStills.h"
#include "support/game/GamepadCursor.h"
#include "support/game/HomeField.h"
#include "support/game/MainCamera.h"
#include "support/game/PositionNodes.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// Whether the home button shows the greyed look of a locked menu: it takes taps all the same, to say how to unlock it.
bool LooksLocked(std::string_view path) {
    // The path must name an existing button, since what is found is used unchecked.
    const Handle<Button> button = FindUI(path)->GetComponent<Button>();
    // Both halves count: a button that takes no taps gives false even when it is grey, so false
    // means released or not interactable.
    return button->IsInteractable() && button->Colors().normal == button->Colors().disabled;
}

// Starts the screens and signs in a new player for each test; the test then opens the home itself,
// after preparing what the home should find.
struct HomeTopSceneTest : testing::Test {
    HomeTopSceneTest() {
        StartScreens();
        userId = SignInNewPlayer();
    }

    // Expects the creation callback to have run exactly once since the counters were last zero, so
    // a test that opens the home twice must reset them in between. Without a quest counter
    // position the home is opened with none.
    void Open(Handle<HomeController> field = nullptr, std::optional<Vector3> questCounter = std::nullopt) {
        const auto param = Make<HomeTopSceneParam>();
        param->questNpcPos = questCounter;
        param->homeController = field;
        param->onComplete = [this] { ++created; };
        param->onStartScene = [this] { ++started; };
        home = PushScreen<HomeTopScene>(Value(param));
        SettleScreens();
        EXPECT_EQ(created, 1);
    }

    // Ends the wait for the town arrival. It may be called once per opened home, before the home
    // has started; afterwards started is 1 unless something else, such as a fade, a popup or an
    // epilogue, still holds the start back.
    void ArriveInTown() {
        EXPECT_EQ(started, 0) << "the home starts only once the town arrival has finished";
        AppGameSceneManager::I()->Dispatch(TownArrivalPerformance::Event::OnFinish);
        SettleScreens();
    }

    // Follows a tap on the quest button to its end without saying what should open: the rank list,
    // an error dialog or the quest top, depending on the test. The screens are settled once more
    // after the network, because the answer is what brings the next screen or dialog.
    void TapQuest() {
        Tap(FindUI("Menu/Quest"));
        // Waits in real time, since the work behind the opening is not moved on by test frames
        // alone.
        EXPECT_TRUE(RunUntilInRealTime([] {
            SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }));
        SettleNetwork();
        SettleScreens();
    }

    // Declared first, so it is up before the constructor signs the player in and is destroyed
    // after the other members.
    TestServer server;
    Handle<HomeTopScene> home;
    std::string userId;
    // Counts the home's onComplete calls, which come once the screen has been created, not when it
    // closes.
    int created = 0;
    // Counts the home's onStartScene calls; 0 means the home is still waiting for something.
    int started = 0;
    OffScreen screen;
};

TEST_F(HomeTopSceneTest, QuestOpensTheCurrentRanksListAndDepartureClosesTheHome) {
    Open();
    ArriveInTown();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(home->IsStartHomeTop());
    screen.Screenshot("home-menu");
    TapQuest();
    ASSERT_TRUE(TopScreen().As<RankQuestSelectScene>());
    // One tap must lead to one request; a repeated one would show here as 2.
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 1u);

    // Dispatched with the rank list on top, so the event has to reach the home beneath it.
    AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::Departure);
    SettleScreens();
    EXPECT_FALSE(home) << "the home screen completes as the party sets out";
}

TEST_F(HomeTopSceneTest, ADepartureAskedForFromAboveRefusesALockedQuestAndEntersAnOpenOne) {
    Open();
    ArriveInTown();
    int entered = 0;
    // Sends the home a fresh parameter for a quest given as JSON. Its callback adds to entered,
    // which lets the test see whether the asking screen is told.
    const auto Depart = [&](const char* quest) {
        const auto param = Make<HomeTopScene::DepartureModifiedQuestParam>();
        param->ModifiedQuest = Record<ModifiedQuestModel>(quest);
        param->OnEnterQuest = [&] { ++entered; };
        AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::DepartureModifiedQuest, Value(param));
        SettleScreens();
    };
    // No quest runs here to be entered: the entry stops once it has been asked for.
    ExpectError("The quest enter screen has no quest to enter");
    // State 5 is the open quest of this test, and state 2 further down the locked one.
    Depart(R"({"Type": 1, "Quest": {"QuestId": 100500024, "State": 5}})");
    const Handle<QuestEnterScene> enter = TopScreen().As<QuestEnterScene>();
    ASSERT_TRUE(enter) << "an open quest goes to its entry";
    ASSERT_TRUE(enter->Param());
    const auto param = enter->Param().As<QuestEnterScene::Parameter>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->Quest->QuestId, 100500024);
    // Called by hand in place of a real entry; the home must have passed on the callback that
    // Depart set, so entered goes from 0 to 1.
    param->onEnter();
    EXPECT_EQ(entered, 1) << "entering it is told to the screen that asked";
    // The entry asks the server for the party first, which a busy machine's server may be slow to answer.
    SettleScreensAndNetwork();

    // Runs with the entry of the first quest already stopped, so an entry screen on top now could
    // only come from this locked quest.
    Depart(R"({"Type": 1, "Quest": {"QuestId": 100500023, "State": 2}})");
    EXPECT_TRUE(FindUIText("This quest is still locked."));
    EXPECT_FALSE(TopScreen().As<QuestEnterScene>()) << "a locked quest opens nothing";
}

TEST_F(HomeTopSceneTest, AFailedListRequestLeavesTheQuestMenuWorking) {
    Open();
    ArriveInTown();
    // The fault is used up by the first request, which is why the second tap below gets its list.
    server->Misbehave("/api/rank-quest/list", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    TapQuest();
    EXPECT_FALSE(TopScreen().As<RankQuestSelectScene>());
    // The error dialog lies over the menu and has to go before the quest button can be tapped
    // again.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreens();
    TapQuest();
    EXPECT_TRUE(TopScreen().As<RankQuestSelectScene>());
    // One failed and one answered request: the failure is not retried on its own, and it does not
    // block the next tap.
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 2u);
}

TEST_F(HomeTopSceneTest, TheQuestCounterBubbleCarriesItsBadgeAndOpensTheListOnlyFromTheTopScreen) {
    // Stored before the home opens, so the bubble already has its count of 2 when it is first
    // looked at.
    Store<BadgeModel>(R"({"Type": 1, "Enable": true, "Count": 2})");
    Open(nullptr, Vector3{4, 0, 9});
    ASSERT_TRUE(home->QuestMenu()) << "the town's quest counter has a bubble";
    const Handle<UIFarmGimmickMenuPopupButton> bubble = home->QuestMenu();
    EXPECT_TRUE(bubble->GetSceneObject()->IsActiveSelf());
    ASSERT_TRUE(bubble->Badge());
    EXPECT_TRUE(bubble->Badge()->IsEnabled());
    EXPECT_EQ(bubble->Badge()->Count(), 2);
    // The bubble's object is active and its badge is filled, yet it is not shown: being present
    // and being shown are separate states.
    EXPECT_FALSE(bubble->IsShow()) << "no player stands near it";

    ArriveInTown();
    // Called directly, because the bubble is not shown without a player nearby and so cannot be
    // tapped on the screen.
    bubble->OnClick();
    EXPECT_TRUE(RunUntilInRealTime([] {
        SettleScreens();
        return !AppGameSceneManager::I()->IsBusy();
    }));
    SettleNetwork();
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<RankQuestSelectScene>());
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 1u);
    int clicks = 0;
    // Takes the place of the home's own callback, so the count tells whether the click gets
    // through the bubble at all, whatever the home would do with it.
    bubble->OnClickButton = [&clicks] { ++clicks; };
    bubble->OnClick();
    EXPECT_EQ(clicks, 0) << "a screen over the home takes its taps";
}

// A home on its way to the ranking quests lets the player move again once play has begun, though the screen stays
// faded: nothing else frees a player stopped under a kept fade.
TEST_F(HomeTopSceneTest, AHomeBoundForTheRankingQuestsFreesThePlayerOncePlayHasBegun) {
    // The start type is set on the manager before the home opens, so that it is there when the
    // home decides how to start.
    const Handle<InGameManager> play = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    play->SetHomeSceneStartType(HomeSceneStartType::RankingQuestTop);
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    // The player must be a unit of the set for CurrentPlayerCharacter to find it; the assertion
    // below makes sure that the character being watched is the one the home can free.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    ASSERT_EQ(characters->CurrentPlayerCharacter(), player);
    // A stopped character reports IsEnabled as false, which is what the two checks below read.
    player->SetStop(true);
    Open();
    AppGameSceneManager::I()->Dispatch(TownArrivalPerformance::Event::OnFinish);
    SettleScreens();
    EXPECT_FALSE(player->IsEnabled()) << "stopped until play begins";
    // The last condition to be met: the arrival alone has left the player stopped. The release may
    // take some frames, so it is waited for.
    play->SetIsPlayState(true);
    EXPECT_TRUE(RunUntil([&] { return player->IsEnabled(); }));
}

TEST_F(HomeTopSceneTest, TheHomeWaitsWhileTheScreenIsFadedOut) {
    // A duration of 0 makes the screen dark at once, before the home is opened.
    UIManager::I()->Fade()->Out(Color::Black(), {}, 0);
    Open();
    ArriveInTown();
    // Gives a home that ignored the fade time to start; checked straight after the arrival, a late
    // start would go unnoticed.
    RunSeconds(1);
    EXPECT_EQ(started, 0);
    // The arrival is not reported again: the home has to remember it and go on by itself when the
    // fade ends.
    UIManager::I()->Fade()->In({}, 0.5f);
    EXPECT_TRUE(RunUntil([&] { return started == 1; }));
}

TEST_F(HomeTopSceneTest, WithoutEggsNoHatchIsAskedForAndTheHomeStarts) {
    // Stored for the signed-in player before the home opens, so the home finds a count of 0 when
    // it considers hatching.
    Store<UserMountMonsterEggStatusModel>(R"({"UserId": ")" + userId + R"(", "EggCount": 0})");
    Open();
    ArriveInTown();
    // Settled before the request list is read, so that a request still on its way could not be
    // overlooked.
    SettleNetwork();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(server.Requests("/api/mount-monster/hatch-egg").empty());
}

TEST_F(HomeTopSceneTest, EggsLaidWhileAnotherScreenWasOpenHatchWhenTheHomeComesBack) {
    // Zero eggs let the home start without hatching, so whatever is hatched later comes from the
    // return alone.
    Store<UserMountMonsterEggStatusModel>(R"({"UserId": ")" + userId + R"(", "EggCount": 0})");
    Open();
    ArriveInTown();
    SettleNetwork();
    ASSERT_EQ(started, 1);
    Store<UserMountMonsterEggStatusModel>(R"({"UserId": ")" + userId + R"(", "EggCount": 1})");
    const Handle<SampleScreen> over = PushSample({.name = "Over"});
    // The egg is already recorded here; neither the changed record nor the other screen's opening
    // may send the request.
    SettleNetwork();
    EXPECT_TRUE(server.Requests("/api/mount-monster/hatch-egg").empty()) << "not while the other screen is open";
    over->Complete();
    SettleScreens();
    // The request leaves when the home is back on top, and its answer opens the dialog, so both
    // the screens and the network have to settle.
    SettleNetwork();
    EXPECT_EQ(server.Requests("/api/mount-monster/hatch-egg").size(), 1u);
    EXPECT_EQ(started, 1) << "the home started once";

    const Handle<StackHatchingBirthScene> hatching = TopScreen().As<StackHatchingBirthScene>();
    ASSERT_TRUE(hatching) << "the hatching dialog announces the births";
    // The dialog accepts its tap only after its button has been activated; tapping sooner would
    // leave the dialog open.
    ASSERT_TRUE(RunUntil([&] { return hatching->Dialog()->TapButtonActivated(); }, 2));
    Tap(FindUI("UIHomeHatching(Clone)/Tap"));
    // The hatching counts as running until the dialog has gone, and only then is the home on top
    // again.
    ASSERT_TRUE(RunUntil([&] { return !home->IsRunningHatching(); }, 3));
    EXPECT_EQ(TopScreen(), home);
}

TEST_F(HomeTopSceneTest, AFailedHatchLeavesTheEggsForLaterAndTheHomeStarts) {
    Store<UserMountMonsterEggStatusModel>(R"({"UserId": ")" + userId + R"(", "EggCount": 2})");
    // Set before the home opens, because the hatch is requested during the start.
    server->Misbehave("/api/mount-monster/hatch-egg", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    Open();
    ArriveInTown();
    SettleNetwork();
    SettleScreens();
    // Closes the error dialog, which stands between the failed request and the home's start.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreens();
    // The failed hatch is not tried again during this start; the count stays at 1 although two
    // eggs are waiting.
    EXPECT_EQ(server.Requests("/api/mount-monster/hatch-egg").size(), 1u);
    EXPECT_EQ(started, 1) << "the home goes on without the births";
    EXPECT_FALSE(home->IsRunningHatching()) << "a later visit may hatch them";
}

TEST_F(HomeTopSceneTest, APendingTutorialThatNoneCanStartHandsOnToTheHatchingAndTheHome) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const Ptr<TutorialController> tutorial = GameManager::I()->TutorialCtrl();
    tutorial->SetTutorialTypes({TutorialType::RankingQuest});
    // Makes sure the home really meets a startable tutorial; without one the test would pass for
    // the wrong reason.
    ASSERT_TRUE(tutorial->CanStartTutorial());
    Open();
    ArriveInTown();
    SettleNetwork();
    // Waited for rather than checked at once, since the home first has to find that no tutorial
    // takes over.
    EXPECT_TRUE(RunUntil([&] { return started == 1; }));
    EXPECT_TRUE(home->IsStartHomeTop());
    EXPECT_TRUE(tutorial->HasTutorial(TutorialType::RankingQuest)) << "a screen ends it; the start leaves it";
}

TEST_F(HomeTopSceneTest, RankUpsShowOneAfterTheOtherEachEndedByATapBeforeTheHomeStarts) {
    const Handle<HomeController> field = StartHomeField();
    // The flag without a popup stands between the two that have one, so the test also shows that
    // it does not end the sequence: type 1 gives the quest rank 2, type 5 gives nothing, and type
    // 2 gives the hard rank 5.
    field->SetUserContentFlag({Record<UserGameContentFlagModel>(R"({"Type": 1, "Value": 2})"),
                               Record<UserGameContentFlagModel>(R"({"Type": 5, "Value": 1})"),
                               Record<UserGameContentFlagModel>(R"({"Type": 2, "Value": 5})")});
    Open(field);
    ArriveInTown();
    struct Popup {
        const char* title;
        const char* rank;
    };
    const Popup popups[] = {{"Quest Rank Up!", "2"}, {"Hard Rank Up!", "5"}};
    // Counts the popups seen so far, and with them the requests the server should have had.
    size_t shown = 0;
    for (const Popup& popup : popups) {
        SettleScreens();
        ASSERT_TRUE(TopScreen().As<QuestRankUpPopupScene>()) << popup.title;
        EXPECT_EQ(TextOfUI("Body/Title"), popup.title);
        EXPECT_EQ(TextOfUI("Body/Rank/Value"), popup.rank);
        SettleNetwork();
        // Raised within the comparison: 1 request is expected at the first popup and 2 at the
        // second. The screenshot below relies on the new value and is taken for the first popup
        // only.
        EXPECT_EQ(server.Requests("/api/rank-quest/check-rank-up-performance").size(), ++shown)
            << "each popup tells the server once it shows";
        if (shown == 1)
            screen.Screenshot("rank-up");
        // Checked at both popups: the home must not start between them either.
        EXPECT_EQ(started, 0);
        RunSeconds(1);
        Tap(FindUI("Tap"));
        // Sent at once after the first tap. If it also closed the next popup, the second pass
        // would not find "Hard Rank Up!" on top.
        Tap(FindUI("Tap"));
        SettleScreens();
    }
    EXPECT_FALSE(TopScreen().As<QuestRankUpPopupScene>()) << "the stamp flag has no popup, and a second tap no effect";
    EXPECT_EQ(started, 1);
}

TEST_F(HomeTopSceneTest, TheHomeWaitsForTheEpilogueOfTheClearedQuestToPlay) {
    const Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    // The quest has a single episode and it is the epilogue, so completing the quest leaves just
    // that to wait for.
    quest->InitalizeQuest(Record<QuestStageModel>(R"({"QuestId": 100200001, "Episodes": [
                              {"QuestEpisodeId": 1, "Type": 2, "Timing": 1, "AssetName": "epilogue"}]})"),
                          nullptr, nullptr, nullptr);
    quest->CompleteQuest(0, 0);
    // Guards the setup: with no epilogue pending, the home would have nothing to wait for.
    ASSERT_TRUE(quest->IsEpilogueEpisode());
    Open();
    ArriveInTown();
    RunSeconds(1);
    EXPECT_EQ(started, 0) << "the epilogue plays before the home starts";
    // These two calls stand for the end of the epilogue; after them the quest no longer reports
    // one, and the home goes on without a new event.
    quest->StopQuest();
    quest->OnInGameStart();
    EXPECT_FALSE(quest->IsEpilogueEpisode());
    EXPECT_TRUE(RunUntil([&] { return started == 1; }));
}

TEST_F(HomeTopSceneTest, ALockedMenuShowsTheUnlockHintAndAFarmAtItsGrowLimitMarksItsButton) {
    // One farm with a standing building that trains nothing, and a monster in its slot.
    Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1, "Effects": []})");
    // The records hang together by their ids: building b1 is of building type 1, whose level has
    // no effects, and slot s1 holds monster m1 of species 7. A wrong id would break the chain, and
    // the farm badge would not appear.
    Store<UserFarmBuildingModel>(
        R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1, "IsAssigned": true})");
    Store<UserFarmModel>(R"({"UserFarmId": "farm1"})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 7})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 7, "ParameterMaxLevel": 10})");
    Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s1", "No": 1, "UserMountMonsterId": "m1"})");
    Open(nullptr, std::nullopt);
    ArriveInTown();
    // Asks the model first, then the layout, so a failure tells whether the limit was not found or
    // merely not drawn.
    ASSERT_TRUE(home->GetMenu()->FarmMountMonsterGrowLimitBadge());
    EXPECT_TRUE(FindUI("Menu/Farm/Badge/Mark/Exclamation")) << "the farm button carries an exclamation mark";
    EXPECT_FALSE(FindUI("Menu/Quest/Badge/Mark")) << "no quest badge record";
    screen.Screenshot("home-menu-locked");
    // A locked button looks greyed, and a tap on it, as the event of its menu, shows how to unlock it.
    const std::function<void()> tapsAndEvents[] = {
        [] { Tap(FindUI("Menu/Farm")); },
        [] { Tap(FindUI("Menu/Party")); },
        [] { Tap(FindUI("Menu/Scout")); },
        [] { Tap(FindUI("Menu/BreederMission")); },
        [] { Tap(FindUI("Menu/FreeWalkQuest")); },
        [] { AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::FarmMenu); },
        [] { AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::Party); },
        [] { AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::Scout); },
        [] { AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::BreederMission); },
        [] { AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::Gate); },
    };
    // Checked before the dialogs are opened, as the look belongs to the resting menu.
    for (const char* button : {"Menu/Farm", "Menu/Party", "Menu/Scout", "Menu/BreederMission", "Menu/FreeWalkQuest"})
        EXPECT_TRUE(LooksLocked(button)) << button;
    // Indexes 0 to 4 are taps, and 5 to 9 the events of the same menus in the same order, so a
    // failure at 7 means the scout's event.
    for (std::size_t index = 0; index < std::size(tapsAndEvents); ++index) {
        tapsAndEvents[index]();
        SettleScreens();
        EXPECT_EQ(TextOfUI("CommonDialogSmall(Clone)/Frame/Body/Message"), "Clear more quests to unlock this.")
            << index;
        // Closes the hint, so that the next pass must bring up its own dialog instead of reading
        // this one again.
        Tap(FindUI("CommonDialogSmall(Clone)/Frame/Buttons/Submit"));
        SettleScreens();
        EXPECT_EQ(TopScreen().As<HomeTopScene>(), home) << "nothing else opens";
    }
}

// A flag that a tutorial's completion sets reaches the home at once: "update_user_flag" makes its menu read the flags
// again, and the buttons they release take taps.
TEST_F(HomeTopSceneTest, TheMenusFollowTheFlagsAsSoonAsTheyAreUpdated) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Open();
    ArriveInTown();
    // The new player holds the breeder missions' flag from the start.
    const char* released[] = {"Menu/Farm", "Menu/Party", "Menu/Scout", "Menu/FreeWalkQuest"};
    // Proves the locked look first; otherwise a button that was never locked would count as
    // released at the end.
    for (const char* button : released)
        ASSERT_TRUE(LooksLocked(button)) << button;
    // Stored with the home already started, so its menu has read the registry without these flags.
    for (const UserFlagType flag : {UserFlagType::PassiveSkillTraining, UserFlagType::PartyEdit,
                                    UserFlagType::CharacterShop, UserFlagType::FreeWalkQuest}) {
        // The flag's number serves both as its type and, after an "f", as its id, which keeps the
        // four records apart.
        const std::string type = std::to_string(Engine::ToNumber(flag));
        Store<UserFlagModel>(R"({"UserFlagId": "f)" + type + R"(", "Type": )" + type + R"(, "Value": true})");
    }
    // Frames pass without the event, to show that the menu does not watch the registry on its own.
    RunFrames(2);
    EXPECT_TRUE(LooksLocked("Menu/Party")) << "not before the event";

    AppGameSceneManager::I()->Dispatch(std::string(TutorialController::UPDATE_USER_FLAG));
    SettleScreens();
    for (const char* button : released)
        EXPECT_FALSE(LooksLocked(button)) << button << " is released";
}

TEST_F(HomeTopSceneTest, EscapeAsksWhetherToReturnToTheTitleOnlyOnceTheHomeHasStarted) {
    Open();
    // Sent through the scene manager while the arrival is still awaited; the home has to take it
    // without a dialog and without closing.
    AppGameSceneManager::I()->Escape();
    SettleScreens();
    EXPECT_FALSE(FindUI("CommonDialogSmall(Clone)/Frame/Body/Message")) << "swallowed before the start has ended";
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home);

    ArriveInTown();
    ASSERT_TRUE(home->IsStartHomeTop());
    // A real key press this time, so the way from the keyboard to the home is covered as well.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TextOfUI("CommonDialogSmall(Clone)/Frame/Body/Message"), "Return to the title screen?");
    screen.Screenshot("home-escape");
    Tap(FindUI("CommonDialogSmall(Clone)/Frame/Buttons/Cancel"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home) << "No keeps the player at home";
}

/// The development store, which may fail to connect.
struct UnreachableStoreLibrary final : NivoraNative::DesktopLibrary {
    struct Store final : NivoraNative::DesktopStore {
        // Answers from the field at the moment of the call, so connects has to be set before
        // billing asks.
        bool IsServiceConnected() override { return connects; }
        bool connects = true;
    };
    NivoraNative::IBillingHelper& Billing() override { return store; }
    Store store;
};

TEST_F(HomeTopSceneTest, TheHomeWaitsForTheStoresCheckAndGoesOnWhenTheStoreCannotBeReached) {
    for (const bool connects : {true, false}) {
        // Set before the library and the billing manager are made, so that the development store
        // is chosen from the start.
        Settings::SetSection("store", Json::Members{{"development", "Succeed"}});
        const auto library = Make<UnreachableStoreLibrary>();
        // Decided before the library is installed; from then on anything in the program may ask
        // it.
        library->store.connects = connects;
        NivoraNative::NativeBridge::SetLibrary(library);
        // The billing data comes from the server's boot answer and goes into the registry before
        // the billing manager is initialised below.
        const auto boot = NetworkManager::I()->Request(Make<BootRegisteredInfoApi>());
        ASSERT_TRUE(RunUntilInRealTime([&] { return boot->Completed(); }));
        Database::I().UpdateBillingData(boot->GetValue()->BootMasterDataSet);
        const Handle<BillingManager> billing = SceneObject::Create("Billing")->AddComponent<BillingManager>();
        ASSERT_TRUE(billing->StoreDataInitialize()->Succeeded());
        // Only the unreachable pass announces the warning, so the same warning in the connected
        // pass is not expected.
        if (!connects)
            ExpectWarning("The store could not be reached");
        // Both counters go back to zero for the second pass: Open expects created to be 1, and
        // ArriveInTown expects started to be 0.
        started = created = 0;
        Open();
        ArriveInTown();
        EXPECT_TRUE(RunUntil([&] { return started == 1; })) << (connects ? "connected" : "unreachable");
        EXPECT_TRUE(home->IsStartHomeTop());
        // Home and billing object are taken down within the pass, and two frames are run, so the
        // next pass does not meet the old ones.
        home->Complete();
        SettleScreens();
        Destroy(billing->GetSceneObject());
        RunFrames(2);
    }
}

TEST_F(HomeTopSceneTest, TheHomeLetsTheHeldFarmUpdateThroughOnceItStartsAndEachTimeItComesBack) {
    const Handle<InGameManager> play = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Ptr<InAppNotificationQueue> queue = play->NotificationQueue();
    // Makes a new entry per call, so the second update is not the one already taken out.
    const auto farmUpdate = [] { return Make<InAppNotificationEntry>(InAppNotificationType::FarmUpdate, "farm"); };
    queue->AddFarmUpdate(farmUpdate());
    Open();
    // An empty result here means held, not empty: the entry was added above and comes out after
    // the start.
    EXPECT_FALSE(queue->Dequeue()) << "held while the home has not started";
    ArriveInTown();
    ASSERT_TRUE(home->IsStartHomeTop());
    // Taking the entry out also empties the queue, so the later checks concern the second update
    // alone.
    EXPECT_TRUE(queue->Dequeue()) << "let through as the home starts";

    // Added while the home is still on top; covering the home afterwards is enough to hold it.
    queue->AddFarmUpdate(farmUpdate());
    const Handle<SampleScreen> over = PushSample({.name = "Over"});
    SettleScreens();
    EXPECT_FALSE(queue->Dequeue()) << "held again";
    over->Complete();
    SettleScreens();
    // The home does not start a second time here, so the return itself has to let the update
    // through.
    EXPECT_TRUE(queue->Dequeue()) << "let through as the home comes back";
}

// A quest's opening message plays over the bare field: the home's menus go while it lasts; a talk leaves them up.
TEST_F(HomeTopSceneTest, AQuestsOpeningMessageHidesTheHomeUntilItEnds) {
    const Handle<InGameManager> play = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Ptr<InGamePopupUIController> popups = play->UI()->PopupUIController();
    Open();
    ArriveInTown();
    // Kept by the test, so the UI's state can still be read after the home has closed.
    const Ptr<SceneUI> ui = home->GetSceneUI();
    ASSERT_TRUE(ui->IsVisible() && ui->IsInteractable());
    // The controller's callbacks are called directly, which tests the home's reaction without
    // playing a message.
    popups->onStartMessage(InGamePopupUIController::MessageType::Talk);
    EXPECT_TRUE(ui->IsVisible() && ui->IsInteractable()) << "a talk";
    popups->onStartMessage(InGamePopupUIController::MessageType::Quest);
    // Visibility and input are checked apart: a UI that was only invisible would still catch taps
    // meant for the field.
    EXPECT_FALSE(ui->IsVisible());
    EXPECT_FALSE(ui->IsInteractable());
    // Only the type that hid the home may show it again. A talk ending while the quest's message
    // still plays must not bring the menus up early.
    popups->onCompleteMessage(InGamePopupUIController::MessageType::Talk);
    EXPECT_FALSE(ui->IsVisible()) << "a talk's end";
    popups->onCompleteMessage(InGamePopupUIController::MessageType::Quest);
    EXPECT_TRUE(ui->IsVisible() && ui->IsInteractable());

    home->Complete();
    SettleScreens();
    // The callbacks outlive the home, so it has to take itself off them when it closes.
    popups->onStartMessage(InGamePopupUIController::MessageType::Quest);
    EXPECT_TRUE(ui->IsVisible()) << "a closed home no longer listens";
}

TEST_F(HomeTopSceneTest, AScreenOverTheHomeStopsTheFieldsInputUntilItIsGoneOrTheHomeCloses) {
    // Created before the home and given a frame, so that the input manager is valid by the time
    // the home uses it.
    SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    Open();
    ArriveInTown();
    ASSERT_TRUE(InputManager::IsValid());
    // The starting point for the two rounds below: an input already locked would hide whether the
    // home did it.
    EXPECT_FALSE(InputManager::I()->IsInputLocked());
    const Handle<SampleScreen> over = PushSample({.name = "Over"});
    SettleScreens();
    EXPECT_TRUE(InputManager::I()->IsInputLocked()) << "the field takes no input under another screen";
    over->Complete();
    SettleScreens();
    EXPECT_FALSE(InputManager::I()->IsInputLocked());

    // In this round the home closes underneath while the other screen stays open, so no return to
    // the home can release the lock.
    PushSample({.name = "Over again"});
    SettleScreens();
    home->Complete();
    SettleScreens();
    EXPECT_FALSE(home);
    EXPECT_FALSE(InputManager::I()->IsInputLocked()) << "the home's lock goes with it";
}

TEST_F(HomeTopSceneTest, AScreenOverTheHomeShowsTheFieldBlurredUntilItIsGoneOrTheHomeCloses) {
    // A plain colour that the camera fills its picture with, so the still can be recognised even
    // when blurred.
    const Color meadow(0.2f, 0.7f, 0.3f);
    AddPlainMainCamera(meadow);
    const Handle<RawImage> background = SceneObject::Create("Background")->AddComponent<RawImage>();
    // Puts the captured still on the image; the check below compares that image with the camera's
    // colour.
    background->GetSceneObject()->AddComponent<UIScreenshotBlurSetter>();
    Open();
    ArriveInTown();
    // Holding a still from the start would make the later check pass with an old picture.
    EXPECT_FALSE(UIManager::I()->ForceCaptureBlurImage()) << "nothing is held while the home is on top";

    const Handle<SampleScreen> over = PushSample({.name = "Over"});
    SettleScreens();
    EXPECT_TRUE(ShowsStillOf(*background, meadow)) << "the screen over the home shows the field as its camera saw it";
    over->Complete();
    SettleScreens();
    EXPECT_FALSE(UIManager::I()->ForceCaptureBlurImage()) << "the home lets its still go when it comes back";

    PushSample({.name = "Over again"});
    SettleScreens();
    // Confirms that a new still was captured for the second cover; otherwise its absence at the
    // end would prove nothing.
    EXPECT_TRUE(UIManager::I()->ForceCaptureBlurImage());
    // The home is closed from below the other screen, so it must let the still go on closing and
    // not only on coming back.
    home->Complete();
    SettleScreens();
    EXPECT_FALSE(home);
    EXPECT_FALSE(UIManager::I()->ForceCaptureBlurImage()) << "the still goes with the home";
}

TEST_F(HomeTopSceneTest, OnAGamePadTheHomeGuidesConfirmAndTheMenuWhileItIsOnTop) {
    SceneObject::Create("Input")->AddComponent<InputManager>();
    const Pad pad;
    // The cursor carries the guide strip, so it is brought up before the home, which fills the
    // strip.
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    // Reads the strip as one text, in the order of its entries: "Confirm" and "Open Menu" give
    // "Confirm, Open Menu". A hidden strip gives an empty text, whatever its entries still say.
    const auto guide = [&] {
        std::vector<std::string> texts;
        if (const Handle<SceneObject> strip = cursor->GetSceneObject()->Find("Guide"); strip->IsActiveSelf()) {
            for (const auto& entry : strip->GetComponentsInChildren<UIGamePadButton>())
                texts.push_back(entry->GetSceneObject()->Find("Text")->GetComponent<Text>()->GetText());
        }
        return Strings::Join(texts, ", ");
    };
    Open();
    ArriveInTown();
    EXPECT_EQ(guide(), "Confirm, Open Menu");
    EXPECT_TRUE(cursor->IsVisible()) << "shown again once the home has started";
    home->Complete();
    SettleScreens();
    // Empty because the strip is hidden or has no entries left; either one counts as gone.
    EXPECT_EQ(guide(), "") << "the home's guide goes with it";
}

TEST_F(HomeTopSceneTest, TheTutorialShowsTheRankUpsAtOnceAndPlaysTheScoutMenusReleaseEffect) {
    const Handle<HomeController> field = StartHomeField();
    field->SetUserContentFlag({Record<UserGameContentFlagModel>(R"({"Type": 1, "Value": 3})")});
    // The popup holds the input while it tells the server it has shown, however long the answer takes.
    server->Misbehave("/api/rank-quest/check-rank-up-performance", Fault::Delay(std::chrono::seconds(2)));
    Open(field);
    // Sent before the arrival is reported: the tutorial may ask for the popup ahead of the normal
    // start.
    AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::RequestTutorialPopRankupPerformance);
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<QuestRankUpPopupScene>()) << "shown before the town arrival has ended";
    EXPECT_EQ(TextOfUI("Body/Rank/Value"), "3");
    RunSeconds(1);
    // The delayed answer must be in before the tap, since the popup takes no input until then.
    SettleNetwork();
    Tap(FindUI("Tap"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home);
    ArriveInTown();
    // The flag was consumed by the early popup, so the start neither shows it again nor tells the
    // server a second time.
    EXPECT_FALSE(TopScreen().As<QuestRankUpPopupScene>()) << "the start finds it shown";
    EXPECT_EQ(started, 1);
    SettleNetwork();
    EXPECT_EQ(server.Requests("/api/rank-quest/check-rank-up-performance").size(), 1u);

    // The view model is bound two levels above the quest button, so a change in the layout's
    // nesting has to be followed here.
    const Handle<Transform> layout = FindUI("Menu/Quest")->GetTransform()->Parent()->Parent();
    const auto menus = layout->GetSceneObject()->GetComponent<ContextBinder>()->BoundContext().As<HomeTopViewModel>();
    ASSERT_TRUE(menus);
    // Off beforehand in the model and in the layout, so what appears later comes from the event.
    EXPECT_FALSE(menus->ScoutReleaseEffect());
    EXPECT_FALSE(FindUI("Menu/Scout/ReleaseEffect"));
    AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::TutorialScoutReleaseEffect);
    // The model changes during the dispatch itself, while the layout needs the next frame to
    // create the effect's object.
    EXPECT_TRUE(menus->ScoutReleaseEffect());
    RunFrames(1);
    const Handle<SceneObject> effect = FindUI("Menu/Scout/ReleaseEffect");
    ASSERT_TRUE(effect) << "the scout button plays its release effect";
    // Looks at two moments of the animation: above 0.5 after 0.3 seconds, and below 0.05 another
    // 1.5 seconds later.
    RunSeconds(0.3);
    EXPECT_GT(effect->GetComponent<CanvasGroup>()->Alpha(), 0.5f) << "its ring lights up, then fades";
    RunSeconds(1.5);
    EXPECT_LT(effect->GetComponent<CanvasGroup>()->Alpha(), 0.05f);
}

TEST_F(HomeTopSceneTest, TheTutorialPointsAtTheQuestCounterUntilItIsTapped) {
    const Vector3 counter{4, 0, 9};
    Open(nullptr, counter);
    ArriveInTown();
    const Handle<SceneObject> menu = FindUI("Menu/Quest");
    ASSERT_TRUE(menu && menu->IsActiveInHierarchy());
    // The normal state, which the highlight has to switch off. Otherwise the home's UI would hide
    // together with the home as soon as a tutorial screen covered it.
    EXPECT_TRUE(home->HideUIOnPause());
    AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::TutorialHighlightQuestCounter);
    SettleScreens();
    RunSeconds(1);
    EXPECT_FALSE(home->HideUIOnPause()) << "the home's UI stays while the tutorial's screens lie over it";
    // Climbs from the node itself to the nearest object with a CanvasGroup and gives null when
    // there is none, so the caller asserts the result before using it.
    const auto layer = [](Handle<Transform> node) {
        while (node && !node->GetSceneObject()->GetComponent<CanvasGroup>())
            node = node->Parent();
        return node ? node->GetSceneObject()->GetComponent<CanvasGroup>() : nullptr;
    };
    const Handle<CanvasGroup> menuLayer = layer(menu->GetTransform());
    ASSERT_TRUE(menuLayer);
    EXPECT_EQ(menuLayer->Alpha(), 0) << "the menu hides, so only the counter is left to tap";
    // Alpha alone does not stop taps; the hidden menu must also let them through to what lies
    // behind.
    EXPECT_FALSE(menuLayer->BlocksRaycasts());
    const Handle<SceneObject> pointer = FindUI("UITutorialGimmickNavi(Clone)");
    ASSERT_TRUE(pointer) << "the pointer's layout is open";
    const Handle<UIFarmGimmickMenuPopupButton> arrow = pointer->GetComponent<UIFarmGimmickMenuPopupButton>();
    ASSERT_TRUE(arrow);
    // Compares with the position given to Open, so the arrow is tied to this counter and not to a
    // place of its own.
    EXPECT_EQ(arrow->TargetPosition(), counter) << "it follows the counter";

    // Clicks the counter's bubble and not the arrow, which only points.
    home->QuestMenu()->OnClick();
    EXPECT_TRUE(RunUntilInRealTime([] {
        SettleScreens();
        return !AppGameSceneManager::I()->IsBusy();
    }));
    SettleNetwork();
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<RankQuestSelectScene>()) << "the counter's tap still opens the list";
    EXPECT_FALSE(FindUI("UITutorialGimmickNavi(Clone)")) << "and the pointer goes with it";
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 1u);
}

TEST_F(HomeTopSceneTest, EachReleasedMenuOpensItsScreenOnlyWhileTheHomeIsOnTop) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    for (const int flag : {21, 28, 43, 46, 52})
        Store<UserFlagModel>("{\"UserFlagId\": \"f" + std::to_string(flag) + "\", \"Type\": " + std::to_string(flag) +
                             ", \"Value\": true}");
    // The records stored above are known to the client alone, so the server is given its flags
    // separately.
    server.GiveFlags(userId, {UserFlagType::PartyEdit, UserFlagType::FreeWalkQuest, UserFlagType::PassiveSkillTraining,
                              UserFlagType::BreederMission, UserFlagType::CharacterShop});
    Store<UserFarmModel>(R"({"UserFarmId": "farm1"})");
    Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1})");
    const Handle<HomeController> field = StartHomeField();
    field->Initialize(nullptr);
    Open(field);
    ArriveInTown();
    // An event and the test for the screen it should open; where the parameter matters, the test
    // looks at that too.
    struct Case {
        HomeTopScene::Event event;
        std::function<bool(const Handle<AppGameScene>&)> opened;
    };
    const Case cases[] = {
        {HomeTopScene::Event::FarmMenu,
         [](const Handle<AppGameScene>& top) {
             // Read through the base class, which gives the parameter as a plain value that is
             // then turned into the farm's own type.
             const auto param = static_cast<const SceneManagement::GameScene&>(*top).Param();
             const auto farm = param.As<Ptr<FarmCounterScene::SceneParam>>();
             // The counts match the one farm and the one building stored above, so the home has to
             // pass on the player's records.
             return top.As<FarmCounterScene>() && farm && farm->UserFarmModels.size() == 1 &&
                    farm->UserFarmBuildingModels.size() == 1;
         }},
        {HomeTopScene::Event::Party, [](const Handle<AppGameScene>& top) { return bool(top.As<PartyTopScene>()); }},
        {HomeTopScene::Event::Scout,
         [](const Handle<AppGameScene>& top) { return bool(top.As<CharacterShopScene>()); }},
        {HomeTopScene::Event::BreederMission,
         [](const Handle<AppGameScene>& top) { return bool(top.As<BreederMissionScene>()); }},
        {HomeTopScene::Event::Gate,
         [](const Handle<AppGameScene>& top) {
             const auto param = static_cast<const SceneManagement::GameScene&>(*top).Param();
             const auto map = param.As<Ptr<WorldMapScene::Parameter>>();
             // The map must know that it was opened from the home's gate and for no particular
             // quest.
             return top.As<WorldMapScene>() && map && map->isOpenedByHome && map->fromGate && !map->questId;
         }},
    };
    // What the screens were opened with is seen as they come.
    struct Opening final : SceneManagement::GameSceneManagerComponent {
        // Notes a scene as it is being prepared, so a screen that replaced itself or closed
        // quickly would still be recorded.
        void OnPrepareScene(const Ptr<SceneManagement::GameScene>& scene) override { scenes.push_back(scene); }
        std::vector<Handle<SceneManagement::GameScene>> scenes;
    };
    const auto opening = Make<Opening>();
    AppGameSceneManager::I()->AddComponent(opening);
    AddSampleLayout("Over");
    for (const Case& test : cases) {
        opening->scenes.clear();
        AppGameSceneManager::I()->Dispatch(test.event);
        // Checked without settling in between: the opening has to begin within the dispatch, and
        // with one screen only.
        ASSERT_EQ(opening->scenes.size(), 1u) << static_cast<int>(test.event);
        EXPECT_TRUE(test.opened(opening->scenes[0].As<AppGameScene>())) << static_cast<int>(test.event);
        SettleScreens();
        // The world map takes no input until its places just opened have been announced, each waiting for a tap.
        const auto announcing = [] {
            const auto direction = TopScreen().As<QuestUnlockFreeWalkPlaceDirectionScene>();
            return direction && direction->IsActiveTapScreen();
        };
        // Screens other than the map count as settled at once. The map does so only when no
        // announcement lies over it, the manager is idle and its own input is unlocked.
        const auto settled = [] {
            if (TopScreen().As<QuestUnlockFreeWalkPlaceDirectionScene>())
                return false;
            const auto map = TopScreen().As<WorldMapScene>();
            return !map || (!AppGameSceneManager::I()->IsBusy() && !map->IsInputLocked());
        };
        // Waits for one of two ends, a settled screen or an announcement ready for its tap, and
        // taps as long as it is the latter. With two places announced it taps twice. A wait that
        // runs out also ends the loop, and the check below then fails.
        while (RunUntilWithNetwork([&] { return settled() || announcing(); }) && announcing())
            Tap(FindUI("UIOpenRank(Clone)/Tap"));
        EXPECT_TRUE(settled());
        // Compares with the very scene that was recorded, so another screen of the same type would
        // not do.
        ASSERT_EQ(TopScreen(), opening->scenes[0]) << "it stays";
        SettleScreens();
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        ASSERT_EQ(TopScreen().As<HomeTopScene>(), home) << "the home comes back";

        // Repeats the same event with a screen over the home, where it must open nothing.
        const auto over = AppGameSceneManager::I()->Push<SampleScreen>(SampleScreenParam{.name = "Over"});
        SettleScreens();
        // Cleared after the covering screen has opened, as that one is recorded too.
        opening->scenes.clear();
        AppGameSceneManager::I()->Dispatch(test.event);
        SettleScreens();
        EXPECT_TRUE(opening->scenes.empty()) << "not while another screen lies over the home";
        over->Complete();
        SettleScreens();
        ASSERT_EQ(TopScreen().As<HomeTopScene>(), home);
    }
    // The recorder belongs to this test and is taken off the shared manager at its end.
    AppGameSceneManager::I()->RemoveComponent(opening);
}

// The draws button takes taps from the start, no flag needed, and opens the gacha top over the town, but not while
// another screen lies over the home.
TEST_F(HomeTopSceneTest, TheDrawsButtonOpensTheGachaTop) {
    Open();
    ArriveInTown();
    const auto button = FindUI("Menu/Gacha");
    ASSERT_TRUE(button);
    // No flag has been stored, so the button is usable for a new player as it is.
    EXPECT_TRUE(button->GetComponent<Button>()->IsInteractable());
    struct Opening final : SceneManagement::GameSceneManagerComponent {
        // Records the openings as they are prepared, so even a screen that is gone again after
        // settling is noticed.
        void OnPrepareScene(const Ptr<SceneManagement::GameScene>& scene) override { scenes.push_back(scene); }
        std::vector<Handle<SceneManagement::GameScene>> scenes;
    };
    const auto opening = Make<Opening>();
    AppGameSceneManager::I()->AddComponent(opening);
    // The layout is registered before the sample screen that needs it is pushed.
    AddSampleLayout("Over");
    const auto over = AppGameSceneManager::I()->Push<SampleScreen>(SampleScreenParam{.name = "Over"});
    SettleScreens();
    // The covering screen itself was recorded while opening, so the list is emptied before the
    // event is sent.
    opening->scenes.clear();
    AppGameSceneManager::I()->Dispatch(std::string(HomeTopScene::OPEN_GACHA_TOP));
    SettleScreens();
    EXPECT_TRUE(opening->scenes.empty()) << "not while another screen lies over the home";
    over->Complete();
    SettleScreens();
    // The home has to be on top again, or the tap below would be refused for the same reason as
    // the event was.
    ASSERT_EQ(TopScreen().As<HomeTopScene>(), home);

    opening->scenes.clear();
    Tap(FindUI("Menu/Gacha"));
    SettleScreens();
    // At least one opening is asked for, and the first must be the gacha top; screens it may open
    // next are left alone.
    ASSERT_FALSE(opening->scenes.empty());
    EXPECT_TRUE(opening->scenes[0].As<GachaTopScene>());
    AppGameSceneManager::I()->RemoveComponent(opening);
}

TEST_F(HomeTopSceneTest, OnceTheScoutIsOpenTheCounterOpensTheQuestTopWhoseBackComesHome) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    // With this flag set before the home opens, the same quest button leads to the quest top
    // instead of the rank list.
    Store<UserFlagModel>(R"({"UserFlagId": "f52", "Type": 52, "Value": true})");
    Open();
    ArriveInTown();
    TapQuest();
    ASSERT_TRUE(TopScreen().As<QuestTopScene>());
    EXPECT_TRUE(server.Requests("/api/rank-quest/list").empty()) << "the rank list is the early game's";

    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home);
    EXPECT_TRUE(FindUI("Menu/Quest")) << "the home's menu shows again";
    // A second round shows that the return left nothing locked or half open in the home.
    TapQuest();
    EXPECT_TRUE(TopScreen().As<QuestTopScene>()) << "and opens the quest top again";
}

// The quest top's camera fades the screen on its way to the counter and back, except from the pad's home menu, where
// the camera moves in sight.
TEST_F(HomeTopSceneTest, TheQuestCountersCameraFadesExceptFromThePadsHomeMenu) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    SceneObject::Create("Input")->AddComponent<InputManager>();
    const Pad pad;
    ASSERT_TRUE(ShowGamepadCursor());
    Store<UserFlagModel>(R"({"UserFlagId": "f52", "Type": 52, "Value": true})");
    // The camera and the field are real here, because the movement to the counter is what the test
    // watches.
    StartMainCamera();
    const Handle<HomeController> field = StartHomeField();
    // The place has one quest approach node, which gives the camera a spot to go to.
    field->SetupField(Place({{PositionNodeGroup::HomeApproachCameraQuest, 0}}));
    Open(field);
    ArriveInTown();
    // Whether the screen went dark at any moment until the quest top (or the home) is on top and settled.
    const auto fadesUntil = [](auto arrived) {
        bool faded = false;
        // Steps frame by frame, so that even a short fade is seen. It stops when the target is
        // reached, the manager is idle and the screen is clear, but not before 91 frames have run,
        // which leaves time for a late fade. After 600 frames it gives up and returns what it saw,
        // so callers check the arrival themselves.
        for (int frame = 0; frame < 600 && !(arrived() && !AppGameSceneManager::I()->IsBusy() &&
                                             UIManager::I()->Fade()->FadeAlpha() == 0 && frame > 90);
             ++frame) {
            RunFrames(1);
            // Once set it stays set: a fade that has cleared by the last frame still counts.
            faded = faded || UIManager::I()->Fade()->FadeAlpha() > 0;
        }
        return faded;
    };
    const auto onQuestTop = [] { return static_cast<bool>(TopScreen().As<QuestTopScene>()); };
    // Compares with the home opened by this test, not just with the type of the screen.
    const auto onHome = [this] { return TopScreen().As<HomeTopScene>() == home; };

    Tap(FindUI("Menu/Quest"));
    EXPECT_TRUE(fadesUntil(onQuestTop)) << "from the home's own menu";
    ASSERT_TRUE(onQuestTop());
    Tap(FindUI("Bar/Left/Back"));
    EXPECT_TRUE(fadesUntil(onHome)) << "and back";

    pad.Press(Engine::GamepadButton::Start);
    SettleScreens();
    const Handle<HomeTopGamePadScene> padMenu = TopScreen().As<HomeTopGamePadScene>();
    ASSERT_TRUE(padMenu);
    // Sends the quest through the menu's own model, so the home can tell that the pad's menu
    // asked.
    padMenu->ViewModel()->OnQuest.Invoke();
    EXPECT_FALSE(fadesUntil(onQuestTop)) << "from the pad's menu";
    ASSERT_TRUE(onQuestTop());
    Tap(FindUI("Bar/Left/Back"));
    // Waits only for the quest top to go, without fixing which screen comes up under it.
    EXPECT_FALSE(fadesUntil([] { return !TopScreen().As<QuestTopScene>(); })) << "nor back";
}

// A screen over the home that closes with a quest (the farm counter after a breeding for a quest) opens the quest top
// at that quest, which lists its rank's quests with it chosen.
TEST_F(HomeTopSceneTest, AQuestHandedBackFromAScreenAboveOpensTheQuestTopAtThatQuest) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Store<UserFlagModel>(R"({"UserFlagId": "f52", "Type": 52, "Value": true})");
    Open();
    ArriveInTown();
    AddSampleLayout("Over");
    const auto over = AppGameSceneManager::I()->Push<SampleScreen>(SampleScreenParam{.name = "Over"});
    SettleScreens();
    // The counter fades out as it goes.
    UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {}, 0.5f);
    // Twice the fade's length, so the screen is fully black when the covering screen closes.
    RunSeconds(1);
    const QuestOpenParam quest{.QuestGroupId = 1001, .QuestId = 100200001};
    // The first value names the event and the second carries its quest; the home receives both as
    // it comes back on top.
    over->Complete(Value(HomeTopScene::Event::Quest), Value(quest));
    // The quest top and its list load on the worker pool, which a busy machine may take long over.
    ASSERT_TRUE(RunUntilWithNetwork([] { return bool(TopScreen().As<RankQuestSelectScene>()); }))
        << "the quest top went on to the quest's list";
    SettleScreensAndNetwork();
    // Gives the fade back in time to finish once the list is there.
    RunSecondsWithLoads(1);
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "the quest's list comes out of the black";
    const auto list = TopScreen().As<RankQuestSelectScene>();
    ASSERT_TRUE(list);
    const auto param =
        static_cast<const SceneManagement::GameScene&>(*list).Param().As<Ptr<RankQuestSelectScene::Parameter>>();
    ASSERT_TRUE(param && param->SelectedQuestParam);
    // The id has travelled from the closed screen through the home and the quest top to the list;
    // a break on the way would leave the list without a chosen quest.
    EXPECT_EQ(param->SelectedQuestParam->QuestId, quest.QuestId);
    // The detour through the quest top must not load the list twice.
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 1u);
}

TEST_F(HomeTopSceneTest, TheHeadersMenuButtonOpensTheSubMenu) {
    Open();
    ArriveInTown();
    // The header's event is a text constant and not one of the home's own events, and the home has
    // to answer it all the same.
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_MENU);
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<SubMenuScene>());
    // The sub menu must have been given a parameter; opening it bare is not enough.
    EXPECT_TRUE(TopScreen().As<SubMenuScene>()->Param());
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home);
}

TEST_F(HomeTopSceneTest, ThePadsMenuButtonOpensTheGamePadMenuWhoseMenusTheHomeOpens) {
    SceneObject::Create("Input")->AddComponent<InputManager>();
    const Pad pad;
    ASSERT_TRUE(ShowGamepadCursor());
    Open();
    // The press is lost and not kept for later: after the arrival below, the pad's menu is still
    // not open.
    pad.Press(Engine::GamepadButton::Start);
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home) << "nothing opens before the home has started";
    ArriveInTown();
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<HomeTopGamePadScene>()) << "the keyboard's escape is not the pad's menu button";
    // The escape key brings up the home's own question, so it is pressed until the home is on top
    // again.
    while (!TopScreen().As<HomeTopScene>()) {
        PressKey(Key::Escape);
        SettleScreens();
    }

    const Handle<SceneObject> homeQuest = FindUI("Menu/Quest");
    ASSERT_TRUE(homeQuest);
    // Multiplies the alphas from the quest button up to the root, because any layer above may be
    // the one that hides it: layers of 1, 0 and 1 give 0. Objects without a CanvasGroup change
    // nothing.
    const auto menuAlpha = [&] {
        float alpha = 1;
        for (Handle<SceneObject> node = homeQuest; node; node = node->Parent())
            if (const Handle<CanvasGroup> group = node->GetComponent<CanvasGroup>())
                alpha *= group->Alpha();
        return alpha;
    };
    pad.Press(Engine::GamepadButton::Start);
    SettleScreens();
    const Handle<HomeTopGamePadScene> padMenu = TopScreen().As<HomeTopGamePadScene>();
    ASSERT_TRUE(padMenu);
    // The same object and not a copy, so a refresh made through either screen is seen by both.
    EXPECT_EQ(padMenu->Param()->menu, home->GetMenu()) << "the home's own menu model";
    EXPECT_EQ(menuAlpha(), 0) << "the pad's menu takes the menu layout's place";

    // A menu that the pad's menu sends is the home's to open, over the pad's menu.
    padMenu->ViewModel()->OnSubMenu.Invoke();
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<SubMenuScene>());
    PressKey(Key::Escape);
    SettleScreens();
    // The pad's menu stays open beneath the sub menu and is the same scene as before.
    EXPECT_EQ(TopScreen().As<HomeTopGamePadScene>(), padMenu);

    pad.Press(Engine::GamepadButton::Start);
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home) << "the menu button closes it again";
    EXPECT_EQ(menuAlpha(), 1) << "the home's menu shows again";
    // Opened once more, to try the other way of closing it.
    pad.Press(Engine::GamepadButton::Start);
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<HomeTopGamePadScene>());
    pad.Press(Engine::GamepadButton::East);
    SettleScreens();
    EXPECT_EQ(TopScreen().As<HomeTopScene>(), home) << "and so does B";
    // Checks that the pad's menu, once closed, no longer takes the events meant for the home.
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_MENU);
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<SubMenuScene>()) << "and the home's own menu works as before";
}

TEST(HomeTopSceneMenu, KeepsEachBadgeItFoundUntilItsNextRefresh) {
    const auto given = Record<BadgeModel>(R"({"Type": 5, "Enable": true, "Count": 7})");
    // The registry is still empty, so the badge can only be the one handed in.
    EXPECT_EQ(HomeTopScene::Menu::GetBadge(BadgeType::HomeFarm, given), given) << "a cached badge wins";
    EXPECT_FALSE(HomeTopScene::Menu::GetBadge(BadgeType::HomeFarm, nullptr)) << "no record of the type";

    Store<BadgeModel>(R"({"Type": 5, "Enable": true, "Count": 1})");
    Store<BadgeModel>(R"({"Type": 1, "Enable": true, "Count": 2})");
    // Made on its own, with no screen or scene manager, since the badges need only the registry.
    HomeTopScene::Menu menu;
    int refreshes = 0;
    // Set before the first badge is read, so the single call counted below shows that reading
    // badges does not count as a change.
    menu.onChangedValue = [&refreshes](const HomeTopScene::Menu&) { ++refreshes; };
    ASSERT_TRUE(menu.FarmBadge());
    EXPECT_EQ(menu.FarmBadge()->Count, 1);
    EXPECT_EQ(menu.QuestBadge()->Count, 2) << "each type has its own";
    EXPECT_FALSE(menu.BreederMissionBadge());

    // Keeps the record's pointer, so the checks below can tell an updated record from a replaced
    // one.
    const Ptr<BadgeModel> read = menu.FarmBadge();
    Store<BadgeModel>(R"({"Type": 5, "Enable": true, "Count": 4})");
    EXPECT_EQ(menu.FarmBadge(), read);
    EXPECT_EQ(menu.FarmBadge()->Count, 4) << "the registry updates the record in place";
    // The menu was asked for this badge above and found none. Only a found record is kept, so the
    // new one is seen without a refresh.
    Store<BadgeModel>(R"({"Type": 6, "Enable": true, "Count": 3})");
    EXPECT_EQ(menu.BreederMissionBadge()->Count, 3) << "a type found missing is looked for again";

    // The registry forgets its records, but the menu's pointer keeps the farm badge alive, and the
    // menu goes on giving it out.
    Database::I().Clear();
    EXPECT_EQ(menu.FarmBadge(), read) << "until the next refresh the record found stands";
    menu.Resume();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(menu.FarmBadge()) << "a refresh reads the registry again";
    // The quest badge was found earlier too, so this shows that the refresh drops more than the
    // badge asked for last.
    EXPECT_FALSE(menu.QuestBadge());
}

} // namespace
} // namespace Velk
