/*
 * Tests the mission lists on three levels: the Missions model alone, the view models bound to it,
 * and the whole scene running against a test server. The model sorts and changes the lists and
 * raises OnListChanged; the view answers by refilling its rows, counts and badges for the shown
 * tab. Claims travel the other way, from a row through the view to a request, and the server's
 * answer then updates the model. Scene tests must call Settle after each action before they read
 * the result.
 */
#include "outgame/missions/Missions.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/MissionRecords.h"
#include "data/items/GeneralItemModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Masks.h"
#include "net/session/NetworkManager.h"
#include "outgame/missions/MissionMainScene.h"
#include "outgame/missions/MissionViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Json;

// Seconds since the Unix epoch, at noon UTC. It serves both as the fixed clock of the server and
// as an expiry time for one mission.
constexpr std::int64_t JUNE_15_2026 = 1781524800;

// Builds a mission at 1 of 4 actions, which gives a progress of 0.25. Reward, label and expiry are
// left at their defaults, so a test that needs them sets them itself.
Ptr<MissionModel> Mission(int32_t id, MissionState state, MissionType type = MissionType::Daily) {
    const auto mission = Make<MissionModel>();
    mission->MissionId = id;
    mission->State = state;
    mission->Type = type;
    // The placeholder takes the required count, so the title reads "Clear quests 4 times" unless a
    // test changes ClearActionCount.
    mission->Name = "Clear quests {0} times";
    mission->ClearInfo = Make<MissionClearInfoModel>();
    mission->ClearInfo->ClearActionCount = 4;
    mission->ClearInfo->CurrentActionCount = 1;
    return mission;
}

std::vector<int32_t> Ids(std::span<const Ptr<MissionModel>> missions) {
    std::vector<int32_t> ids;
    for (const Ptr<MissionModel>& mission : missions)
        ids.push_back(mission->MissionId);
    return ids;
}

TEST(MissionsTest, ATabOrdersCompletedThenInProgressThenReceivedAndAReceivedMissionMovesDown) {
    LoadTexts();
    const auto model = Make<Missions>(MissionType::Daily);
    int changes = 0;
    model->OnListChanged.Add(model, [&] { ++changes; });
    // Mission 4 gets its state by a cast from 9, and such a state has to sort behind the received
    // ones instead of breaking the order. Within one state the input order holds: 3 before 5, then
    // 1 before 6.
    model->SetLists({Mission(1, MissionState::NotCompleted), Mission(2, MissionState::Received),
                     Mission(3, MissionState::Completed), Mission(4, static_cast<MissionState>(9)),
                     Mission(5, MissionState::Completed), Mission(6, MissionState::NotCompleted)},
                    {}, {Mission(7, MissionState::Completed, MissionType::Normal)}, {});
    EXPECT_EQ(Ids(model->CurrentMissions()), (std::vector<int32_t>{3, 5, 1, 6, 2, 4})) << "equals keep list order";
    EXPECT_EQ(changes, 1);

    const int32_t received[] = {3};
    const Ptr<MissionModel> followUp[] = {Mission(8, MissionState::Completed)};
    // The update works on the list as already sorted, 3 5 1 6 2 4, and not on the order first
    // passed in. Mission 3 becomes received and 8 joins the completed ones, and an order-keeping
    // sort then gives 5 8 1 6 3 2 4. That is why 3 stands before 2 here.
    model->UpdateMissions(received, followUp);
    EXPECT_EQ(Ids(model->CurrentMissions()), (std::vector<int32_t>{5, 8, 1, 6, 3, 2, 4}))
        << "the received one after those in progress, in list order";
    EXPECT_TRUE(model->HasReceivableMissions(MissionType::Daily));
    EXPECT_FALSE(model->HasReceivableMissions(MissionType::Weekly));
    // A type that has no list gives an empty result, so callers need no check of their own.
    EXPECT_TRUE(model->GetMissions(static_cast<MissionType>(0)).empty());
    EXPECT_EQ(model->CheckReceiveAll().size(), 2u) << "the completed ones, in order";

    MissionTopViewModel view;
    view.Setup(model);
    model->ChangeType(MissionType::Weekly);
    EXPECT_FALSE(view.HasMissions());
    EXPECT_EQ(view.TotalMissionCount(), 0);
    EXPECT_EQ(view.FotterMessage(), "");
    // Badges follow the lists of their own types, not the shown tab: Daily stays lit while the
    // empty Weekly tab is open.
    EXPECT_TRUE(view.Badge(MissionType::Daily)->IsEnabled());
    EXPECT_FALSE(view.Badge(MissionType::Weekly)->IsEnabled());
    view.ChangeTab(static_cast<int32_t>(MissionType::Daily));
    EXPECT_EQ(view.TotalMissionCount(), 7);
    // Of the 7 missions, 1 and 6 are in progress, which leaves 5. The mission with state 9 counts
    // here too.
    EXPECT_EQ(view.CompletedCount(), 5) << "every one not in progress";
    EXPECT_EQ(view.FotterMessage(), "Claim daily rewards before the day ends.");
    view.Dispose();
    // The count is taken afresh because the tab changes above raised the event as well. After
    // Dispose the model must still tell its other listener once, while the view keeps its 7 rows
    // although Normal holds one mission.
    const auto before = changes;
    model->ChangeType(MissionType::Normal);
    EXPECT_EQ(view.TotalMissionCount(), 7) << "unbound once disposed";
    EXPECT_EQ(changes, before + 1);
}

TEST(MissionsTest, AnItemShowsItsTitleProgressAndTimeLimit) {
    LoadTexts();
    struct Case {
        MissionType type;
        int32_t required;
        float progress;
        bool limited;
    };
    // One action out of 4 gives 0.25. A required count of 0 has to give a full bar instead of a
    // division by zero. Daily and Event missions have a time limit, Normal ones do not.
    for (const Case& row : {Case{MissionType::Daily, 4, 0.25f, true}, Case{MissionType::Normal, 4, 0.25f, false},
                            Case{MissionType::Event, 0, 1.0f, true}}) {
        const auto mission = Mission(1, MissionState::NotCompleted, row.type);
        mission->ClearInfo->ClearActionCount = row.required;
        MissionListItemViewModel item;
        item.Setup(mission);
        EXPECT_EQ(item.MissionTitle(), "Clear quests " + std::to_string(row.required) + " times");
        EXPECT_FLOAT_EQ(item.Progress(), row.progress);
        EXPECT_EQ(item.HasTimeLimit(), row.limited);
        // Being in progress depends on the state and not on the ratio: the Event row has a full
        // bar and still counts as in progress.
        EXPECT_TRUE(item.IsProgress());
    }
}

/// Every member that the row publishes holds what a row built anew for the mission would hold; a thumbnail counts by
/// what it shows.
void ExpectShowsAsNew(MissionListItemViewModel& row, const Ptr<MissionModel>& mission) {
    MissionListItemViewModel fresh;
    fresh.Setup(mission);
    EXPECT_EQ(row.Mission, mission);
    // The paths are read from the new row, so a property added to the view model later is compared
    // without a change here.
    for (const std::string& path : fresh.GetProperties()) {
        const Value& shown = row.GetProperty(path)->GetValue();
        const Value& built = fresh.GetProperty(path)->GetValue();
        // A value that is not a thumbnail, or an empty one, gives null and is compared directly.
        // For a thumbnail the two rows are compared by model, undefined mark and frame.
        const auto thumbnail = shown.AsOr<Ptr<ThumbnailViewModel>>(nullptr);
        if (!thumbnail) {
            EXPECT_EQ(shown, built) << mission->MissionId << " " << path;
            continue;
        }
        const auto expected = built.As<Ptr<ThumbnailViewModel>>();
        EXPECT_EQ(thumbnail->Model, expected->Model) << mission->MissionId << " " << path;
        EXPECT_EQ(thumbnail->IsUndefinedObject(), expected->IsUndefinedObject()) << mission->MissionId << " " << path;
        EXPECT_EQ(thumbnail->FrameType(), expected->FrameType()) << mission->MissionId << " " << path;
    }
}

// A tab switch sets the rows of the tab before up again for the other tab's missions: each shows what a new row
// would, and a claim names the mission that the row now shows.
TEST(MissionsTest, ARowSetUpAgainForAnotherTabShowsWhatANewRowWould) {
    LoadTexts();
    // The three daily missions differ in what they fill in: one is plain, one has a reward and a
    // label, one has an expiry. A row that forgets to clear such a part on its next Setup then
    // differs from a new one.
    const auto rewarded = Mission(2, MissionState::Completed);
    rewarded->Reward = GeneralItemModel::Create(GeneralItemType::Money, 0, 500);
    rewarded->Label = "Bonus";
    const auto expiring = Mission(3, MissionState::Received);
    expiring->ExpireAt = DateTime::FromUnixSeconds(JUNE_15_2026);
    const std::vector<Ptr<MissionModel>> daily = {Mission(1, MissionState::NotCompleted), rewarded, expiring};
    const auto weekly = Mission(11, MissionState::NotCompleted, MissionType::Weekly);
    // Nothing required means a full bar, so the reused first row has to move from 0.25 to 1.
    weekly->ClearInfo->ClearActionCount = 0;
    const auto normalRewarded = Mission(21, MissionState::Completed, MissionType::Normal);
    normalRewarded->Reward = GeneralItemModel::Create(GeneralItemType::Money, 0, 20);
    const auto model = Make<Missions>(MissionType::Daily);
    model->SetLists(daily, {weekly}, {normalRewarded, Mission(22, MissionState::Received, MissionType::Normal)}, {});
    MissionTopViewModel view;
    view.Setup(model);
    model->ChangeType(MissionType::Daily);
    // Holds a reference to the view's own list, so its count and rows follow each tab change
    // below.
    const auto& rows = view.GetMissions();
    ASSERT_EQ(rows.Count(), 3);
    Ptr<MissionModel> received;
    view.OnReceive.Add(model, [&](const Ptr<MissionModel>& mission) { received = mission; });

    // The row count goes from 3 to 1, 2, 3 and 0, which covers shrinking, growing and an empty
    // tab. Returning to Daily also sets up rows that last showed other kinds.
    for (const MissionType type : {MissionType::Weekly, MissionType::Normal, MissionType::Daily, MissionType::Event}) {
        view.ChangeTab(static_cast<int32_t>(type));
        const auto missions = model->CurrentMissions();
        ASSERT_EQ(rows.Count(), static_cast<int>(missions.size())) << static_cast<int>(type);
        for (int index = 0; index < rows.Count(); ++index) {
            ExpectShowsAsNew(*rows[index], missions[index]);
            // Receive passes on the row's mission whatever its state, and changes no list here
            // because the listener just records it. Neighbouring rows hold different missions, so
            // a value left from the call before would fail the check.
            view.Receive(rows[index]);
            EXPECT_EQ(received, missions[index]);
        }
    }
}

// Brings up the mission scene on the Daily tab for a newly signed-in player. The steps build on
// each other: screens and GameManager first, then the sign-in, then the scene with its parameter.
// The constructor ends settled, so a test starts with the first list already loaded.
struct MissionMainSceneTest : testing::Test {
    MissionMainSceneTest() : server(DevServer::Options{.clock = [] { return JUNE_15_2026; }}) {
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        const auto param = Make<MissionMainScene::Parameter>();
        param->MissionType = MissionType::Daily;
        missions = AppGameSceneManager::I()->Push<MissionMainScene>(Value(param));
        Settle();
    }

    // Waits until the scene manager is idle, then for the network, then for the screens. Without
    // it a check could read the lists before the answer to a request has been applied.
    static void Settle() {
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
    }

    // Members are built in this order and destroyed in reverse, so the server exists before the
    // sign-in and outlives the screen and the scene handle.
    TestServer server;
    OffScreen screen;
    Handle<MissionMainScene> missions;
};

TEST_F(MissionMainSceneTest, OneRewardThenTheRestOfTheTabAreClaimedEachOnce) {
    ASSERT_TRUE(missions->ViewModel());
    const MissionTopViewModel& view = *missions->ViewModel();
    // The new player has three daily missions, two of them completed, so one is left for the claim
    // of the rest after the first single claim.
    ASSERT_EQ(view.GetMissions().Count(), 3);
    EXPECT_TRUE(view.GetMissions()[0]->IsCompleted());
    EXPECT_EQ(view.CompletedCount(), 2);
    screen.Screenshot("missions-daily");

    missions->ViewModel()->Receive(view.GetMissions()[0]);
    Settle();
    EXPECT_TRUE(FindUIText("You claimed the mission rewards.")) << "the items claimed";
    Tap(FindUI("Buttons/Ok"));
    Settle();
    // The claimed mission moves from the first row to the last, as received ones sort behind those
    // in progress.
    EXPECT_TRUE(view.GetMissions()[view.GetMissions().Count() - 1]->IsReceived()) << "moved down";
    EXPECT_EQ(server.RequestsTo("/api/mission/receive").size(), 1u);

    missions->ViewModel()->ReceiveAll();
    Settle();
    const auto all = server.RequestsTo("/api/mission/receive-all");
    ASSERT_EQ(all.size(), 1u);
    // 1 is the number sent for Daily. A body without the key would give the fallback 0, so a
    // missing type fails as well.
    EXPECT_EQ(Json::from_msgpack(all[0].body).value("missionType", 0), 1);
    EXPECT_FALSE(missions->Model()->HasReceivableMissions(MissionType::Daily));
    Tap(FindUI("Buttons/Ok"));
    Settle();

    // Claiming all again, or on a tab without missions, asks nothing and says why.
    for (const MissionType type : {MissionType::Daily, MissionType::Event}) {
        // Daily has missions but its rewards are all claimed by now, while Event has no missions
        // at all. Both have to end in the same dialog.
        missions->ViewModel()->ChangeTab(static_cast<int32_t>(type));
        missions->ViewModel()->ReceiveAll();
        Settle();
        EXPECT_TRUE(FindUIText("There are no mission rewards to claim.")) << static_cast<int>(type);
        Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
        Settle();
    }
    // Still the one request from before: the check for something to claim runs before anything is
    // sent.
    EXPECT_EQ(server.RequestsTo("/api/mission/receive-all").size(), 1u);
}

// The model's own requests bring it up to date once the server took them, after what their sender does on success:
// the lists filled, a mission received, and the rest of the shown kind at once.
TEST_F(MissionMainSceneTest, TheModelsRequestsUpdateItAfterTheSendersOwnSuccessHandling) {
    // A second model, apart from the scene's own, that starts without lists. Its requests go
    // through the same NetworkManager and server.
    const auto model = Make<Missions>(MissionType::Daily);
    // 99 is neither the 0 expected in the handler nor the 3 loaded afterwards, so a handler that
    // did not run is noticed.
    std::size_t seenBySender = 99;
    NetworkManager::I()->Request(model->CreateMissionListApi())->ObserveSuccess(Action<>(model, [&] {
        seenBySender = model->CurrentMissions().size();
    }));
    Settle();
    EXPECT_EQ(seenBySender, 0u) << "the sender saw the model as it was";
    ASSERT_EQ(model->CurrentMissions().size(), 3u);
    // Keeps the object itself, so the checks below show that the model changes and moves this same
    // mission instead of putting a new one in its place.
    const Ptr<MissionModel> first = model->CurrentMissions().front();
    ASSERT_EQ(first->State, MissionState::Completed);

    MissionState stateSeenBySender{};
    NetworkManager::I()->Request(model->CreateMissionReceiveApi(*first))->ObserveSuccess(Action<>(model, [&] {
        stateSeenBySender = first->State;
    }));
    Settle();
    EXPECT_EQ(stateSeenBySender, MissionState::Completed);
    EXPECT_EQ(first->State, MissionState::Received);
    EXPECT_EQ(model->CurrentMissions().back(), first) << "moved down";
    const auto one = server.RequestsTo("/api/mission/receive");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(Json::from_msgpack(one[0].body).value("missionId", 0), first->MissionId);

    // No success handler is attached this time; the model has to update itself without one.
    NetworkManager::I()->Request(model->CreateMissionReceiveAllApi());
    Settle();
    const auto all = server.RequestsTo("/api/mission/receive-all");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(Json::from_msgpack(all[0].body).value("missionType", 0), static_cast<int>(MissionType::Daily));
    EXPECT_FALSE(model->HasReceivableMissions(MissionType::Daily));
}

// Every row of a tab that the list holds whole stands clear of the list's faded edges, its border drawn all round.
TEST_F(MissionMainSceneTest, TheRowsStandClearOfTheListsFadedEdges) {
    ASSERT_EQ(missions->ViewModel()->GetMissions().Count(), 3);
    const Handle<SceneObject> viewport = FindUI("List/Viewport");
    ASSERT_TRUE(viewport);
    const RectTransform& space = *RectTransform::Of(*viewport);
    // The viewport and its rows are both measured in the viewport's own space, so their edges can
    // be compared directly.
    const Rect view = space.BoundsIn(space);
    const float fade = static_cast<float>(viewport->GetComponent<RectMask>()->Softness().y);
    int rows = 0;
    for (const Handle<Transform>& row : FindUI("List/Viewport/Content")->GetTransform()->Children()) {
        // Inactive children of the content are not on show and would spoil both the bounds checks
        // and the count.
        if (!row->GetSceneObject()->IsActiveInHierarchy())
            continue;
        const Rect bounds = RectTransform::Of(*row->GetSceneObject())->BoundsIn(space);
        // The y axis points up, so YMax is the top edge. For a view from 0 to 600 with a fade of
        // 20, a row would have to lie between 20 and 580.
        EXPECT_LE(bounds.YMax(), view.YMax() - fade) << "row " << rows << " keeps below the faded top";
        EXPECT_GE(bounds.y, view.y + fade) << "row " << rows << " keeps above the faded bottom";
        ++rows;
    }
    // Makes sure the loop met all three rows, since a loop over nothing would pass as well.
    EXPECT_EQ(rows, 3);
}

TEST_F(MissionMainSceneTest, AListAnswerWithoutItsListsLeavesEveryTabEmpty) {
    ASSERT_TRUE(missions->ViewModel());
    ASSERT_EQ(missions->ViewModel()->GetMissions().Count(), 3);
    // Put in place after the fixture has loaded the scene, so the first list is complete and the
    // refresh gets the empty object.
    server->Misbehave("/api/mission/list", Fault::Replace(Answer::FromJson("{}")));
    AppGameSceneManager::I()->Dispatch(MissionMainScene::Event::Refresh);
    Settle();
    // One request came from opening the scene and one from Refresh. This shows that the replaced
    // answer was really fetched before the tabs are judged.
    ASSERT_EQ(server.RequestsTo("/api/mission/list").size(), 2u);
    const MissionTopViewModel& view = *missions->ViewModel();
    // A list missing from the answer counts as empty and does not keep what was there: the three
    // daily rows have to go too.
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly, MissionType::Normal, MissionType::Event}) {
        missions->ViewModel()->ChangeTab(static_cast<int32_t>(type));
        EXPECT_EQ(view.GetMissions().Count(), 0) << static_cast<int>(type);
        EXPECT_FALSE(view.HasMissions()) << static_cast<int>(type);
        EXPECT_FALSE(view.Badge(type)->IsEnabled()) << static_cast<int>(type);
    }
}

} // namespace
} // namespace Velk
