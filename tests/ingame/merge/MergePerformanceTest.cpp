/*
 * Puts merge points that are set to fail, alone or run in turn by a set, through their merge on
 * simulated time. The fixture stacks a recording scene above the common scene, so a test can
 * compare three traces: the button events raised, the ids of finished points, and each point's own
 * state. Tests with points build them first and wait for readiness before they ask for a merge or
 * a cancel. The tests of a whole set also count how often the run reports its end.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/MergeMountMonsterSequenceData.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/merge/DeadMountMonsterGimmickObjectSet.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/SeenFirstTimeDialogs.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// Notes the merge events that reach play, over the root that opens dialogs.
struct MergePlayLog : AppGameScene {
    bool OnToggleVisibleButtonPops(const Value& param) {
        buttonPops.push_back(param.As<bool>());
        return true;
    }
    bool OnHideMergeButtonPop(const Value& param) {
        hidden.push_back(param.As<int32_t>());
        return true;
    }

    // Kept in order of arrival, so {false, true} means the buttons were hidden once and then shown
    // once.
    std::vector<bool> buttonPops;
    // Holds map enemy ids: a merge of Point(7) leaves {7} here.
    std::vector<int32_t> hidden;
};

// Both lists fill only through these bindings; without them every expectation of a recorded event
// would see an empty list.
VELK_REGISTER(MergePlayLog) {
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ToggleVisibleButtonPops, OnToggleVisibleButtonPops);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::HideMergeButtonPop, OnHideMergeButtonPop);
}

// Derives from Object because callbacks are registered with an owner beside the function. Only the
// tests of a whole set raise the value; single points write to finishedIds.
struct Count final : Object {
    int value = 0;
};

/// The confirmation shows its question and takes taps.
bool DialogReady() {
    // The text alone is not enough, as it can be found while the scene manager is busy or the UI
    // is locked. The name in the question comes from the unit that Point() builds.
    return FindUIText("Merge with Twin?") && !AppGameSceneManager::I()->IsBusy() && !UIManager::I()->IsLocked();
}

/// Merge points of failed merges over monsters named "Twin", on virtual time.
struct MergePerformanceTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        MarkFirstTimeDialogsSeen();
        LoadTexts();
        PushScreen<GameCommonScene>();
        log = PushScreen<MergePlayLog>();
        // Registers enemy 7, the EnemyId that each unit built in Point() refers to.
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7}]})"));
    }

    // Builds a point over a child monster. The map enemy id tells points apart, while all of them
    // share EnemyId 7 and the name.
    Handle<DeadMountMonsterGimmickObject> Point(int32_t mapEnemyId) {
        const Handle<SceneObject> object = SceneObject::Create("MergeGimmick_" + std::to_string(mapEnemyId));
        const Handle<Character> monster =
            SceneObject::Create("Monster", object->GetTransform())->AddComponent<Character>();
        monster->InitFields();
        monster->SetParameter(
            nullptr,
            EnemyParameter::CreateFrom(Record<EnemyUnitModel>(
                R"({"EnemyId": 7, "Hp": 100, "Name": "Twin", "MapEnemyId": )" + std::to_string(mapEnemyId) + "}")),
            nullptr);
        const Handle<DeadMountMonsterGimmickObject> point = object->AddComponent<DeadMountMonsterGimmickObject>();
        // The false makes this a merge that fails, so the monster fades out without any pairing.
        point->Initialize(mapEnemyId, false, nullptr, monster, Make<MergeMountMonsterSequenceData>());
        // Every finish appends the id, so a point that finished twice would show up as a
        // duplicate.
        point->onFinished.Add(finished, [this, mapEnemyId] { finishedIds.push_back(mapEnemyId); });
        return point;
    }

    Handle<MergePlayLog> log;
    Ptr<Count> finished = Make<Count>();
    std::vector<int32_t> finishedIds;
};

TEST_F(MergePerformanceTest, AFailedMergeFadesTheMonsterOutAndFinishesOnceHoweverOftenItIsAskedFor) {
    const Handle<DeadMountMonsterGimmickObject> point = Point(7);
    ASSERT_TRUE(RunUntil([&] { return point->IsReady(); })) << "the monster lies down and the point is ready";
    point->RunMergeByOutside();
    RunFrames();
    EXPECT_TRUE(point->IsStartedMerge());
    // Sent while the first merge is running; it must neither restart the fade nor add a second
    // finish.
    point->RunMergeByOutside();
    RunSeconds(1);
    EXPECT_GT(point->Transparency(), 0) << "the monster still fades";
    EXPECT_TRUE(finishedIds.empty());
    ASSERT_TRUE(RunUntil([&] { return !finishedIds.empty(); }));
    // The extra second gives a wrongly queued second merge time to finish and be recorded before
    // the exact comparison.
    RunSeconds(1);
    EXPECT_EQ(finishedIds, std::vector<int32_t>{7}) << "a second request during the merge is ignored";
    EXPECT_EQ(point->Transparency(), 0);
    EXPECT_EQ(point->CurrentState(), DeadMountMonsterGimmickObject::State::Finished);
    EXPECT_FALSE(point->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(log->hidden, std::vector<int32_t>{7}) << "its merge button goes";
    point->RunMergeByOutside();
    RunSeconds(1);
    EXPECT_EQ(finishedIds.size(), 1u) << "a finished point merges no more";
}

TEST_F(MergePerformanceTest, ACancelledPointFadesAwayAndFinishesWithoutAMerge) {
    const Handle<DeadMountMonsterGimmickObject> point = Point(8);
    ASSERT_TRUE(RunUntil([&] { return point->IsReady(); }));
    point->RunMergeCancelByOutside();
    ASSERT_TRUE(RunUntil([&] { return !finishedIds.empty(); }));
    EXPECT_EQ(point->Transparency(), 0);
    EXPECT_TRUE(log->hidden.empty()) << "no merge ran";
}

TEST_F(MergePerformanceTest, MergingAllOverAnEmptySetHidesAndShowsTheButtonsAndEndsAtOnce) {
    const auto set = Make<DeadMountMonsterGimmickObjectSet>();
    set->RunMergePerformanceAllGimmicksStepByStep({finished, [this] { ++finished->value; }});
    RunFrames();
    EXPECT_EQ(finished->value, 1);
    // Even with nothing to merge, the run hides the buttons before it shows them again.
    EXPECT_EQ(log->buttonPops, (std::vector<bool>{false, true}));
    EXPECT_FALSE(set->IsRunningAllMergePerformance());
}

TEST_F(MergePerformanceTest, MergingAllAsksForEachWaitingPointInTurnAndPassesOverOnesAlreadyMerging) {
    const auto set = Make<DeadMountMonsterGimmickObjectSet>();
    // Ids 1, 2 and 3 follow the order in which the points join the set, which is the order the run
    // asks in.
    const Handle<DeadMountMonsterGimmickObject> first = Point(1), merging = Point(2), last = Point(3);
    for (const auto& point : {first, merging, last})
        set->Add(point);
    ASSERT_TRUE(RunUntil([&] { return last->IsReady(); }));
    // Started before the run, so the run finds this point already merging and opens no question
    // for it.
    merging->RunMergeByOutside();
    RunFrames();
    set->RunMergePerformanceAllGimmicksStepByStep({finished, [this] { ++finished->value; }});
    EXPECT_TRUE(set->IsRunningAllMergePerformance());

    // Yes merges the first point; once it has finished, the next waiting point asks.
    ASSERT_TRUE(RunUntil(DialogReady));
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([&] { return first->IsStartedMerge(); }));
    ASSERT_TRUE(RunUntil([&] { return first->CurrentState() == DeadMountMonsterGimmickObject::State::Finished; }));
    // The first point is done, but the last has not been answered yet, so the run may not report
    // its end.
    EXPECT_EQ(finished->value, 0);
    // No lets the last monster fade away, and the run still goes on to its end.
    ASSERT_TRUE(RunUntil(DialogReady));
    Tap(FindUI("Buttons/Cancel"));
    ASSERT_TRUE(RunUntil([&] { return finished->value == 1; }));
    EXPECT_EQ(last->CurrentState(), DeadMountMonsterGimmickObject::State::Finished);
    EXPECT_TRUE(std::ranges::find(log->hidden, 3) == log->hidden.end()) << "the cancelled point did not merge";
    // One finish of point 1 and one of point 3 make 2. Point 2 is left out of the sum because its
    // merge was started outside the run.
    EXPECT_EQ(std::ranges::count(finishedIds, 1) + std::ranges::count(finishedIds, 3), 2);
    EXPECT_EQ(log->buttonPops, (std::vector<bool>{false, true}));
    EXPECT_FALSE(set->IsRunningAllMergePerformance());
    EXPECT_TRUE(set->GimmickList().empty()) << "each point left the set as it finished";
    RunSeconds(1);
    EXPECT_EQ(finished->value, 1);
}

} // namespace
} // namespace Velk
