/*
 * Runs three kinds of warp against a live quest: one within a floor, one between floors that asks
 * first, and one that leaves for another map. The fixture starts the map, the quest event manager
 * and the quest, then pushes the common screen over which the dialogs open. The first and third
 * kinds are instantiated from small JSON templates and get their record through a setting
 * component, while the floor warp is a bare component. Most checks come down to two states that a
 * warp changes: whether it can act again and whether the quest is paused.
 */
#include "ingame/gimmicks/warps/WarpGimmicks.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/root/GameCommonScene.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// A running quest on a map in play, over the common screen.
struct WarpTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure here leaves SetUp early, and GoogleTest then skips the test body, so no
        // test runs with a null quest.
        ASSERT_TRUE(StartSampleMap()->Initialized());
        SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        // Floor 1 of 2, so the quest still has a floor to go on to.
        quest->InitalizeQuest(Record<QuestStageModel>(R"({"QuestId": 3, "StageType": 1, "FloorCount": 2})"),
                              Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr);
        PushScreen<GameCommonScene>();
    }

    // Walks down the scene stack from the top until PeekScene returns an empty handle. Dialogs
    // covered by other scenes are counted as well, so two stacked dialogs would give 2.
    static int OpenDialogs() {
        int count = 0;
        for (int depth = 0; const auto scene = SceneManagement::GameSceneManagerBase::I()->PeekScene(depth); ++depth)
            count += scene.As<CommonDialogScene>() ? 1 : 0;
        return count;
    }

    Handle<QuestManager> quest;
};

TEST_F(WarpTest, AnInFloorWarpWithoutItsDestinationLogsStaysOffAndLetsTheQuestGoOn) {
    // Declared before the warp exists, so it covers the message whichever step below logs it. The
    // 9 must match ToWarpId in the model.
    ExpectError("ワープ先が見つかりませんでした。warpId: 9");
    Resources::Add("Warp.json", R"({"DungeonWarpInFloorGimmickSetting": {"m_GimmickObject": "#",
        "m_BoxCollider": "#"}, "DungeonWarpInFloorGimmickObject": {}, "BoxCollider": {}})");
    const Handle<SceneObject> instance = Instantiate(Resources::Load<SceneObject>("Warp"));
    const auto model = Make<GimmickModel>();
    model->Param = R"({"ToWarpId": 9, "ColliderSize": {"x": 2, "y": 4, "z": 2}})";
    // The record goes in through the setting, so this has to come before the warp is acted on;
    // without it the warp would have no destination id to look for.
    instance->GetComponent<DungeonWarpInFloorGimmickSetting>()->SetGimmickModel(model);
    const Handle<DungeonWarpInFloorGimmickObject> warp = instance->GetComponent<DungeonWarpInFloorGimmickObject>();
    EXPECT_FALSE(warp->IsChallengeWarp()) << "outside a dungeon";
    // Paused by hand so that the last check means something: a failed warp has to lift the pause,
    // or the quest would stand still with nothing left to resume it.
    quest->PauseQuest();
    warp->ExecuteAction(nullptr);
    EXPECT_FALSE(warp->CanAction());
    EXPECT_FALSE(quest->IsPause());
}

TEST_F(WarpTest, TheFloorWarpAsksOnceAndACancelGivesEverythingBack) {
    const Handle<DungeonFloorWarpGimmickObject> warp =
        SceneObject::Create("FloorWarp")->AddComponent<DungeonFloorWarpGimmickObject>();
    int answers = 0;
    warp->Confirm([&](bool) { ++answers; });
    // Called before any frame has run, so the first dialog may still be on its way. The guard must
    // therefore hold from the first Confirm call, not from the moment the dialog is visible.
    warp->Confirm([&](bool) { ++answers; });
    SettleScreens();
    EXPECT_EQ(OpenDialogs(), 1) << "a second tap while the dialog is open asks nothing";
    EXPECT_TRUE(quest->IsPause());
    EXPECT_FALSE(warp->CanAction());

    Tap(FindUI("Cancel"));
    SettleScreens();
    EXPECT_EQ(OpenDialogs(), 0);
    // A cancel is silent: neither callback is called, not even with false. What tells the game
    // about it is the restored state checked below.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(warp->CanAction());
    EXPECT_FALSE(quest->IsPause());
    EXPECT_FALSE(warp->IsConfirming());

    // A yes adds 1 and a no adds 100, so a total of exactly 1 proves a single call with yes. It
    // also proves that the two earlier callbacks stayed quiet, as a late one would make it 2.
    warp->Confirm([&](bool yes) { answers += yes ? 1 : 100; });
    SettleScreens();
    Tap(FindUI("Submit"));
    SettleScreens();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(quest->IsPause()) << "the floor change takes over from a yes";
}

/// A map warp made from its template with that record.
Handle<WarpGimmickObject> MapWarp(const std::string& param) {
    Resources::Add("MapWarp.json", R"({"WarpGimmickSetting": {"m_WarpGimmickObject": "#", "m_BoxCollider": "#"},
        "WarpGimmickObject": {}, "BoxCollider": {"isTrigger": true}})");
    const Handle<SceneObject> instance = Instantiate(Resources::Load<SceneObject>("MapWarp"));
    const auto model = Make<GimmickModel>();
    model->Param = param;
    // Passing the model to the setting is what applies the record, including the collider size
    // that the test reads from the box.
    instance->GetComponent<WarpGimmickSetting>()->SetGimmickModel(model);
    return instance->GetComponent<WarpGimmickObject>();
}

TEST_F(WarpTest, AMapWarpLeavesForTheFieldMapOfItsRecordWithItsTransitionAndIsDoneForGood) {
    const Handle<WarpGimmickObject> warp = MapWarp(
        R"({"MapId": 20100000001, "WarpId": 2, "TransitionType": 1, "ColliderSize": {"x": 2, "y": 4, "z": 3}})");
    const Handle<BoxCollider> box = warp->GetSceneObject()->GetComponent<BoxCollider>();
    EXPECT_EQ(box->Size(), Vector3(2, 4, 3));
    // The centre is raised by half the height: 4 / 2 = 2, so the box spans from 0 to 4 above the
    // warp's origin.
    EXPECT_EQ(box->Center(), Vector3(0, 2, 0)) << "the box stands on the ground";

    const Ptr<MapTransitionInfo> transition = warp->CreateTransition();
    ASSERT_TRUE(transition);
    // This id is larger than the 32-bit limit of 4294967295, so the check fails if the id is
    // narrowed anywhere between the JSON and the transition.
    EXPECT_EQ(transition->MapId, 20100000001u);
    EXPECT_EQ(transition->TransitionType, MapTransitionType::Fade);
    EXPECT_TRUE(transition->DoTransition);
    EXPECT_TRUE(transition->PlayBGM);
    EXPECT_FALSE(transition->IsTown) << "a warp leads to a field";
    EXPECT_FALSE(transition->IsQuest());

    warp->ExecuteAction(nullptr);
    EXPECT_FALSE(warp->CanAction()) << "the map is left; the warp does not act again";
    EXPECT_FALSE(SceneObject::Create("Bare")->AddComponent<WarpGimmickObject>()->CreateTransition())
        << "no transition without a setting";
}

TEST(MapWarpButton, ReadsBackToHomeInATownAndMoveElsewhere) {
    LoadTexts();
    // Type 1 is the town case and type 2 stands for the rest. Each pass initializes a map of its
    // own.
    for (const auto& [type, label] : {std::pair{1, "Back to Home"}, std::pair{2, "Go"}}) {
        const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(map->Initialize(
            Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": )" + std::to_string(type) + "}}"), nullptr,
            false));
        ASSERT_TRUE(RunUntil([map] { return map->Initialized(); }));
        EXPECT_EQ(SceneObject::Create("Warp")->AddComponent<WarpGimmickObject>()->GetActionName(), label);
        // Removed at once, not at the end of a frame, so that the next pass does not find the old
        // map. The warp is given no map and has to look up the current one itself.
        DestroyImmediately(map->GetSceneObject());
    }
}

} // namespace
} // namespace Velk
