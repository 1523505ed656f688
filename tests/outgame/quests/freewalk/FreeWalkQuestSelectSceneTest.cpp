/*
 * Plays the free walk's outgame from the world map to the entry into a quest, against a test
 * server. OpenMap and OpenPlace bring up the two screens, and the tests then act through taps,
 * keys or the view models. Results are checked in three places: the top screen, the requests the
 * server recorded, and the points in the client's user data. Requests and transitions take frames,
 * so Settle or a RunUntil has to stand between an action and its check.
 */
#include "outgame/quests/freewalk/FreeWalkQuestSelectScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostSelectScene.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectViewModel.h"
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"
#include "outgame/quests/worldmap/UIWorldMap.h"
#include "outgame/quests/worldmap/WorldMapScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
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

// The places and amounts of the server's sample data, which the tests rely on: the veteran starts
// with 500 points, and opening the quest at the night place costs 100, leaving 400.
constexpr int32_t FIELD_PLACE = 1;
constexpr int32_t NIGHT_PLACE = 2;
constexpr int32_t START_POINTS = 500;
constexpr int32_t OPEN_PRICE = 100;

struct FreeWalkQuestSelectSceneTest : testing::Test {
    // The GameManager and QuestManager objects stand before the sign-in. The farm's answer is
    // replaced after it but before any test body runs, so every entry made by a test meets the
    // replacement.
    FreeWalkQuestSelectSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        // The farm's update before an entry has nothing to report here.
        server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")), 10);
    }

    /// The world map, set up and waiting for a choice.
    Handle<WorldMapScene> OpenMap() {
        // fromGate and onEnterQuest are the map's input from its opener; the callback only counts,
        // so that tests can tell how often an entry was passed on.
        const auto param = Make<WorldMapScene::Parameter>();
        param->fromGate = true;
        param->onEnterQuest = [this] { ++entered; };
        const auto map = AppGameSceneManager::I()->Push<WorldMapScene>(Value(param));
        // The veteran's places just opened are announced first, each waiting for a tap.
        const auto ready = [&] {
            // The order matters: the map is asked for its input lock only when no transition runs
            // and its WorldMap exists.
            return !AppGameSceneManager::I()->IsBusy() && map->WorldMap() && !map->IsInputLocked();
        };
        const auto announcing = [] {
            const auto direction = TopScreen().As<QuestUnlockFreeWalkPlaceDirectionScene>();
            return direction && direction->IsActiveTapScreen();
        };
        // Each pass waits until the map is ready or an announcement accepts a tap, taps the
        // announcement away and waits again, so any number of places can be announced. The loop
        // also ends when the wait runs out, which the check below then reports.
        while (RunUntilWithNetwork([&] { return ready() || announcing(); }) && !ready())
            Tap(FindUI("UIOpenRank(Clone)/Tap"));
        EXPECT_TRUE(ready());
        Settle();
        return map;
    }

    // Gives null when no point on the map has the group. OpenPlace passes the result on unchecked,
    // so its caller has to name a place that the map shows.
    Ptr<FreeWalkQuestGroupModel> Place(const Handle<WorldMapScene>& map, int32_t groupId) const {
        for (const auto& point : map->WorldMap()->PlacePoints()) {
            if (point->Model()->MapGroupId == groupId)
                return point->Model();
        }
        return nullptr;
    }

    // The screen can be on top before its content is there, so this waits twice: first for the
    // screen, with the network running, then for a view model with a selected quest. Callers can
    // then use SelectedQuest directly.
    Handle<FreeWalkQuestSelectScene> OpenPlace(const Handle<WorldMapScene>& map, int32_t groupId) {
        map->ToQuestGroupFieldMap(Place(map, groupId));
        EXPECT_TRUE(RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<FreeWalkQuestSelectScene>()); }));
        Settle();
        const auto select = TopScreen().As<FreeWalkQuestSelectScene>();
        EXPECT_TRUE(RunUntil([&] { return select->ViewModel() && select->ViewModel()->SelectedQuest(); }));
        return select;
    }

    std::vector<DevServer::Request> Sent(const std::string& path) const { return server.RequestsTo(path); }

    // Read from the client's user data, not from the server, so it shows whether the client took
    // over the result of a request.
    static int32_t Points() { return UserManager::I()->My()->Attribute()->FreeWalkPoint; }

    /// Lets the requests on their way be answered and the screens settle.
    static void Settle() {
        // Waits for a running transition first, then lets the network finish, and lastly the
        // screens, since an answer can still change what they show.
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
    }

    TestServer server;
    Handle<QuestManager> quest;
    OffScreen screen;
    int entered = 0;
};

// Guards the number of requests: opening the map asks for the places once, and opening the same
// place twice asks for its quests once.
TEST_F(FreeWalkQuestSelectSceneTest, APlaceIsAskedForOnceAndItsListShowsTheSelectedQuest) {
    const auto map = OpenMap();
    EXPECT_EQ(Sent("/api/free-walk-quest/top").size(), 1u);
    ASSERT_EQ(map->WorldMap()->PlacePoints().size(), 2u);
    screen.Screenshot("world-map");
    const auto select = OpenPlace(map, FIELD_PLACE);
    ASSERT_TRUE(select);
    screen.Screenshot("free-walk-quest-select");
    const auto& model = *select->ViewModel();
    EXPECT_TRUE(model.Playable());
    EXPECT_FALSE(model.HasRequirePoint()) << "the field asks nothing to enter";
    EXPECT_EQ(model.MonsterInfo().Count(), 1);
    EXPECT_EQ(model.ItemInfo().Count(), 2) << "the once-only item, then the usual one";
    EXPECT_EQ(model.BoostInfo()->BoostStatus(), FreeWalkBoostInfoViewModel::Status::None);
    // Held down, the monster's thumbnail tells its name.
    ASSERT_TRUE(model.MonsterInfo().GetAt(0)->GetMinipopDetail());
    EXPECT_EQ(model.MonsterInfo().GetAt(0)->GetMinipopDetail()->Name, "Thornback");
    const auto monster = FindUI("Monsters/Row/Thumbnail(Clone)/NamePress/Area");
    ASSERT_TRUE(monster);
    // The finger goes down and stays for a second, because the name shows only while the thumbnail
    // is held. Letting go has to remove it within two frames.
    FingerDown(ScreenPointOf(monster));
    RunSeconds(1);
    EXPECT_TRUE(FindUIText("Thornback")) << "the name bubble shows while the finger stays";
    screen.Screenshot("free-walk-monster-name");
    FingerUp(ScreenPointOf(monster));
    RunFrames(2);
    EXPECT_FALSE(FindUIText("Thornback"));

    ASSERT_TRUE(select->Back());
    SettleScreens();
    // Compares with the handle from the start: the same map has to come back, since a new one
    // would have to ask for the quests again.
    ASSERT_EQ(TopScreen().As<WorldMapScene>(), map);
    OpenPlace(map, FIELD_PLACE);
    EXPECT_EQ(Sent("/api/free-walk-quest/list").size(), 1u) << "the map keeps the place's quests";
}

// Builds just enough of a player by hand for the screen to find: a character with a controller,
// placed in the unit set and made its active unit.
TEST_F(FreeWalkQuestSelectSceneTest, LeavingAPlaceGivesThePlayerBackTheControlOfTheirCharacter) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(nullptr, nullptr, nullptr);
    const Handle<PlayerController> controller = player->GetSceneObject()->AddComponent<PlayerController>();
    controller->SetEnabled(false);
    const auto unit = Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr);
    characters->PlayerUnitSet()->AddUnit(unit);
    characters->PlayerUnitSet()->SetActiveUnit(unit);
    const auto map = OpenMap();
    const auto select = OpenPlace(map, FIELD_PLACE);
    ASSERT_TRUE(select);
    // The test takes the control away itself, after the place has opened. That it is back at the
    // end can therefore only come from leaving the screen.
    controller->SetEnableControl(false);
    ASSERT_TRUE(select->Back());
    SettleScreens();
    EXPECT_TRUE(controller->IsControlable());
}

// With no places there are no announcements and no points to wait for. OpenMap already requires
// the input lock to be lifted, so a map that stayed locked would fail there, before Escape is
// tried.
TEST_F(FreeWalkQuestSelectSceneTest, AMapWithoutPlacesIsSetUpAtOnceAndTakesInput) {
    server->Misbehave("/api/free-walk-quest/top", Fault::Replace(Answer::FromJson(R"({"freeWalkQuestGroups": []})")));
    const auto map = OpenMap();
    EXPECT_TRUE(map->WorldMap()->PlacePoints().empty());
    EXPECT_TRUE(map->WorldMap()->IsActiveHelp());
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<WorldMapScene>()) << "Escape closes the map once it takes input";
}

TEST_F(FreeWalkQuestSelectSceneTest, APlaceAtRestOverTheMapAllocatesNothingFromFrameToFrame) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    OpenPlace(OpenMap(), FIELD_PLACE);
    // Gives opening animations and one-time work two seconds to finish; only the 30 frames after
    // that have to get by without an allocation.
    RunSeconds(2);
    const std::size_t before = AllocationCount();
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(FreeWalkQuestSelectSceneTest, AFieldRowTellsItsTimeOfDayAndDifficultyAndADungeonRowItsNameAndDifficulty) {
    const auto open = [] {
        const auto param = Make<FreeWalkQuestSelectScene::Parameter>();
        // The screen gets its group and quests ready-made, so the rows show exactly these two
        // records and not the sample place's. The row follows from StageType: 1 gives the field
        // row with time of day and difficulty, 2 the dungeon row with name and difficulty.
        param->FreeWalkQuestGroupModel = Record<FreeWalkQuestGroupModel>(R"({"MapGroupId": 1})");
        param->FreeWalkQuests.emplace(std::vector{
            Record<FreeWalkQuestModel>(
                R"({"QuestId": 1, "Name": "Meadow", "StageType": 1, "VisualType": 2, "Difficulty": 0, "State": 6})"),
            Record<FreeWalkQuestModel>(
                R"({"QuestId": 2, "Name": "Deep Hollow", "StageType": 2, "VisualType": 1, "Difficulty": 2, "State": 6})"),
        });
        AppGameSceneManager::I()->Push<FreeWalkQuestSelectScene>(Value(param));
        Settle();
        return TopScreen().As<FreeWalkQuestSelectScene>();
    };
    const auto english = open();
    ASSERT_TRUE(english);
    EXPECT_EQ(TextOfUI("QuestItem(Clone)/Field/Night"), "Night");
    EXPECT_EQ(TextOfUI("QuestItem(Clone)/Field/Easy"), "Easy");
    EXPECT_EQ(TextOfUI("QuestItem(Clone)/Dungeon/Name"), "Deep Hollow");
    EXPECT_EQ(TextOfUI("QuestItem(Clone)/Dungeon/Hard"), "Hard") << "a dungeon's difficulty shows beside its name";
    screen.Screenshot("free-walk-dungeon-row");

    // The first screen has to be gone before the texts change. The second then builds its labels
    // in Japanese, and the path lookup cannot meet a row of the first.
    english->Complete();
    Settle();
    LoadTexts(Multilingual::Language::Japanese);
    ASSERT_TRUE(open());
    EXPECT_EQ(TextOfUI("QuestItem(Clone)/Dungeon/Hard"), "ハード");
    screen.Screenshot("free-walk-dungeon-row-ja");
}

// Follows one purchase through a refusal and a success. The refusal has to leave the dialog, the
// points and the quest as they were, and the second try has to charge once and then show
// announcement, unlocked row and playable quest in that order.
TEST_F(FreeWalkQuestSelectSceneTest, AWaitingQuestOpensForItsPriceOnceEvenWhenTheFirstTryIsRefused) {
    const auto select = OpenPlace(OpenMap(), NIGHT_PLACE);
    ASSERT_TRUE(select->ViewModel()->CanReleased());
    EXPECT_EQ(select->ViewModel()->RequireUnlockPoint(), OPEN_PRICE);
    Tap(FindUI("Buttons/Release"));
    SettleScreens();
    const auto confirm = TopScreen().As<FreeWalkReleaseConfirmDialogScene>();
    ASSERT_TRUE(confirm && confirm->ViewModel());
    EXPECT_EQ(confirm->ViewModel()->BeforePoint(), START_POINTS);
    EXPECT_EQ(confirm->ViewModel()->AfterPoint(), START_POINTS - OPEN_PRICE);
    screen.Screenshot("free-walk-release-confirm");

    // Set up right before the click, so it hits this request; the later try is answered normally.
    server->Misbehave("/api/free-walk-quest/open", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    confirm->ViewModel()->ClickOk();
    // The second click comes while the first request is still on its way and has to be ignored.
    // The count of one request below proves it.
    confirm->ViewModel()->ClickOk();
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return TextOfUI("Frame/Body/Message") == "Try later";
    }));
    SettleScreens();
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_EQ(Sent("/api/free-walk-quest/open").size(), 1u) << "one request while one is on its way";
    ASSERT_EQ(TopScreen().As<FreeWalkReleaseConfirmDialogScene>(), confirm) << "the dialog stays for another try";
    EXPECT_EQ(Points(), START_POINTS);

    // The model and its row are fetched before the quest opens. The checks at the end read these
    // same objects, so the purchase has to update them in place and not swap in new ones.
    const Ptr<FreeWalkQuestModel> waiting = select->ViewModel()->SelectedQuest();
    const Ptr<FreeWalkQuestItemViewModel> row = select->ViewModel()->GetItemViewModel(waiting);
    ASSERT_TRUE(row && row->GetTransform());
    const auto animation = row->GetTransform()->GetComponent<SimpleAnimationController>();
    ASSERT_TRUE(animation);
    confirm->ViewModel()->ClickOk();
    // Once the confirmation has gone, the quest's opening is announced over the list and waits for a tap.
    ASSERT_TRUE(RunUntilWithNetwork([] {
        const auto tap = FindUI("UIAdventureUnLock(Clone)/Tap");
        return TopScreen().As<QuestUnlockRankupQuestScene>() && tap && tap->IsActiveInHierarchy();
    })) << "the opening is announced";
    // The request has succeeded by now, yet the state still has to be the old one: otherwise the
    // row would appear open behind the announcement.
    EXPECT_FALSE(waiting->State == QuestState::Accepted) << "the row opens after the announcement";
    screen.Screenshot("free-walk-release-announced");
    Tap(FindUI("UIAdventureUnLock(Clone)/Tap"));
    // Has to come before Settle, which could let the animation run to its end and leave nothing to
    // observe.
    EXPECT_TRUE(RunUntilWithNetwork([&] {
        return animation->IsPlaying(FreeWalkQuestSelectScene::QUEST_UNLOCK_ANIMATION);
    })) << "its row plays the unlock";
    Settle();
    // The refused request and the accepted one; the ignored click adds none.
    EXPECT_EQ(Sent("/api/free-walk-quest/open").size(), 2u);
    EXPECT_EQ(TopScreen().As<FreeWalkQuestSelectScene>(), select);
    EXPECT_EQ(Points(), START_POINTS - OPEN_PRICE);
    ASSERT_TRUE(RunUntil([&] { return select->ViewModel()->Playable(); })) << "the opened quest plays";
    EXPECT_EQ(waiting->State, QuestState::Accepted);
    EXPECT_FALSE(waiting->Cost);
    EXPECT_FALSE(row->IsLocked());
}

// The ways on (the other places, opening the quest) stand inside the quest's panel, clear of its edges and below its
// price.
TEST_F(FreeWalkQuestSelectSceneTest, TheButtonsStandInsideThePanelBelowThePrice) {
    const auto select = OpenPlace(OpenMap(), NIGHT_PLACE);
    ASSERT_TRUE(select->ViewModel()->CanReleased() && select->ViewModel()->HasRequirePoint());
    screen.Screenshot("free-walk-quest-select-buttons");
    const Handle<SceneObject> panel = FindUI("UIAdventureTop_New(Clone)/Panel");
    ASSERT_TRUE(panel);
    // All rectangles are measured in the panel's own space, so they can be compared whatever the
    // screen's size or scale.
    const RectTransform& space = *RectTransform::Of(*panel);
    const Rect frame = space.BoundsIn(space);
    const Rect price = RectTransform::Of(*FindUI("Panel/Cost"))->BoundsIn(space);
    for (const std::string_view path : {"Buttons/AreaSelect", "Buttons/Release"}) {
        const Handle<SceneObject> button = FindUI(path);
        ASSERT_TRUE(button && button->IsActiveInHierarchy()) << path;
        const Rect bounds = RectTransform::Of(*button)->BoundsIn(space);
        EXPECT_GT(bounds.x, frame.x) << path;
        EXPECT_LT(bounds.XMax(), frame.XMax()) << path << " keeps off the panel's right edge";
        EXPECT_GT(bounds.y, frame.y) << path << " keeps off the panel's bottom edge";
        // y grows upwards: price.y is the price's lower edge and YMax the button's upper one, so
        // the button ends below the price without touching it.
        EXPECT_LT(bounds.YMax(), price.y) << path << " stands below the price";
    }
}

// Both passes ask for 50 points: with 80 owned, 30 remain, and with 30 owned the figure is -20.
// Counting the labels that end in " pt" makes sure that the normal and the warning figure are
// never shown together.
TEST_F(FreeWalkQuestSelectSceneTest, PointsThatFallShortShowAfterSpendingInTheWarningColourAndOnlyThen) {
    using Parameter = FreeWalkQuestConfirmBoostDialogScene::Parameter;
    Color enoughColour, shortColour;
    for (const auto& [owned, after, colour] : {std::tuple{80, "30 pt", &enoughColour}, {30, "-20 pt", &shortColour}}) {
        const auto confirm = PushScreen<FreeWalkQuestConfirmBoostDialogScene>(Value(Parameter::Confirm(50, owned, {})));
        ASSERT_TRUE(confirm->ViewModel());
        const Handle<Text> shown = FindUIText(after);
        ASSERT_TRUE(shown) << after;
        EXPECT_EQ(std::ranges::count_if(LabelsInView(),
                                        [](const Handle<Text>& label) { return label->GetText().ends_with(" pt"); }),
                  2)
            << "the points before and one figure after";
        *colour = shown->GetColor();
        screen.Screenshot(owned < 50 ? "free-walk-confirm-short" : "free-walk-confirm-enough");
        // Closes the dialog before the next pass, whose label count would otherwise include this
        // one's figures.
        confirm->ViewModel()->ClickCancel();
        SettleScreens();
    }
    EXPECT_NE(shortColour, enoughColour);
    // A margin instead of an exact colour, so the red may be retuned as long as it stays clearly
    // above the green part.
    EXPECT_GT(shortColour.r, shortColour.g + 0.2f) << "a shortfall is told in red";
}

// Follows a boost choice from the select screen to the request that pays for it. The price has to
// stay the same at each stop: the choice, the place's screen, the confirmation, the request and
// the player's points.
TEST_F(FreeWalkQuestSelectSceneTest, TwoBoostsForThirtyMinutesAreConfirmedAndChargedOnceOnEntering) {
    const auto select = OpenPlace(OpenMap(), FIELD_PLACE);
    select->ViewModel()->ClickFreeWalkBoost();
    SettleScreens();
    const auto boost = TopScreen().As<FreeWalkQuestBoostSelectScene>();
    ASSERT_TRUE(boost && boost->ViewModel());
    auto& choice = *boost->ViewModel();
    EXPECT_EQ(choice.SelectedTimeList()[0]->Model()->Model->Time, 10) << "the shortest comes first";
    EXPECT_TRUE(choice.SelectedTimeList()[0]->IsSelect()) << "and is chosen first";
    choice.GetPropertyFromType(FreeWalkQuestBoostType::MountMonsterRepopTimeReduction)->ClickBoostItem();
    choice.GetPropertyFromType(FreeWalkQuestBoostType::DoubleMaterial)->ClickBoostItem();
    choice.ClickTimeToggle(choice.SelectedTimeList()[1]);
    // The two kinds cost 2 and 3 points a minute, and the second duration is 30 minutes: 5 * 30 =
    // 150.
    EXPECT_EQ(choice.CurrentCost(), (2 + 3) * 30);
    EXPECT_FALSE(choice.GetPropertyFromType(FreeWalkQuestBoostType::OptionMonsterDropProbabilityUp)->Available())
        << "a kind the field does not offer";
    screen.Screenshot("free-walk-boost-select");
    choice.ClickOk();
    SettleScreens();
    ASSERT_EQ(TopScreen().As<FreeWalkQuestSelectScene>(), select);
    EXPECT_EQ(select->ViewModel()->BoostInfo()->BoostStatus(), FreeWalkBoostInfoViewModel::Status::Set);
    EXPECT_EQ(select->BoostCost(), 150);

    select->ViewModel()->ClickDeparture();
    ASSERT_TRUE(EnterWithShownParty());
    Settle();
    const auto confirm = TopScreen().As<FreeWalkQuestConfirmBoostDialogScene>();
    ASSERT_TRUE(confirm && confirm->ViewModel());
    // 500 - 150 = 350. Nothing has been charged yet; the points fall only with the entry.
    EXPECT_EQ(confirm->ViewModel()->AfterPoint(), START_POINTS - 150);
    confirm->ViewModel()->ClickOk();
    // Pressed again at once, before the entry is answered, to show that one confirmation leads to
    // one request and one charge.
    confirm->ViewModel()->ClickOk();
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return quest->IsQuestStart();
    }));
    const auto enters = Sent("/api/quest/enter");
    ASSERT_EQ(enters.size(), 1u) << "a second OK starts no second entry";
    const Json option = Json::from_msgpack(enters[0].body).value("questEnterOption", Json());
    // The fallback values differ from the expected ones, here 0 against 150 and below -1 against
    // 0, so a field missing from the request fails the check instead of passing as a default.
    EXPECT_EQ(option["freeWalkQuestBoost"].value("requiredTotalFreeWalkPoint", 0), 150);
    EXPECT_EQ(option["freeWalkQuestBoost"].value("types", Json()), (Json{1, 5}));
    EXPECT_EQ(option.value("requiredEnterFreeWalkPoint", -1), 0);
    EXPECT_EQ(Points(), START_POINTS - 150);
    EXPECT_EQ(entered, 1);
}

TEST_F(FreeWalkQuestSelectSceneTest, BoostsNotYetUnlockedAreRefusedWithADialogThatSaysSo) {
    const auto select = OpenPlace(OpenMap(), FIELD_PLACE);
    // The flag is switched off in the client's database alone, after the place has opened. The
    // refusal therefore has to come from the client reading the flag at the moment of the click.
    const auto released = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::FreeWalkQuestBoost; });
    ASSERT_TRUE(released) << "the veteran has the boosts";
    released->Value = false;
    select->ViewModel()->ClickFreeWalkBoost();
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<CommonDialogScene>()) << "no boost screen opens";
    EXPECT_EQ(TextOfUI("Frame/Body/Message"), "Expedition boosts are not unlocked yet.");
    screen.Screenshot("free-walk-boost-locked");
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<FreeWalkQuestSelectScene>(), select);
    EXPECT_EQ(select->ViewModel()->BoostInfo()->BoostStatus(), FreeWalkBoostInfoViewModel::Status::None);
}

// A refused entry must not start the quest or call onEnterQuest, and it must leave the player a
// way back: message, enter screen, then the place's screen. The second departure shows that
// nothing from the failed one blocks a new try.
TEST_F(FreeWalkQuestSelectSceneTest, ARefusedEntryShowsItsMessageKeepsTheEnterScreenAndDepartsForNothing) {
    const auto select = OpenPlace(OpenMap(), FIELD_PLACE);
    server->Misbehave("/api/quest/enter", Fault::Error(DevServer::ErrorType::Notification, "Not enough points"));
    select->ViewModel()->ClickDeparture();
    ASSERT_TRUE(EnterWithShownParty());
    // The answer and the dialog that shows it need both the network and the screens to advance, so
    // each round settles both before reading the message.
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        SettleScreens();
        return TextOfUI("Frame/Body/Message") == "Not enough points";
    })) << "the list shows the server's message";
    Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_FALSE(quest->IsQuestStart());
    EXPECT_EQ(entered, 0) << "the home is not told of an entry";
    ASSERT_TRUE(TopScreen().As<QuestEnterScene>()) << "the enter screen stays, to be left";
    PressKey(Key::Escape);
    SettleScreens();
    ASSERT_EQ(TopScreen().As<FreeWalkQuestSelectScene>(), select);

    select->ViewModel()->ClickDeparture();
    ASSERT_TRUE(EnterWithShownParty());
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return quest->IsQuestStart();
    })) << "a later departure enters";
    // Counts both departures together: the refused one added nothing, and the successful one was
    // passed on once.
    EXPECT_EQ(entered, 1);
}

} // namespace
} // namespace Velk
