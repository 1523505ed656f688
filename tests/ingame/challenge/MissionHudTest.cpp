#include "ingame/challenge/UIDungeonMissionHuds.h"

#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/challenge/MissionHudPanels.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/Records.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(MissionHudPanels, WriteTheDefeatedCountAndTheWholeSeconds) {
    StartScreens();
    const Handle<SceneObject> page = ShowPage(R"(
        "UIDungeonChallengeMissionRemainEnemyPanel": {"m_RemainEnemyText": "#Enemies"},
        "UIDungeonChallengeMissionRemainTimePanel": {"m_RemainTimeText": "#Time"},
        "/Enemies": {"RectTransform": {}, "Text": {}}, "/Time": {"RectTransform": {}, "Text": {}})");
    const auto enemies = page->GetComponent<UIDungeonChallengeMissionRemainEnemyPanel>();
    DungeonGimmickRemainingCountData count;
    count.WholeCount = 10;
    count.RemainingTargetCount = 7;
    enemies->UpdateText(&count);
    EXPECT_EQ(page->Find("Enemies")->GetComponent<Text>()->GetText(), "3/10");
    enemies->UpdateText(nullptr);
    EXPECT_EQ(page->Find("Enemies")->GetComponent<Text>()->GetText(), "");
    page->GetComponent<UIDungeonChallengeMissionRemainTimePanel>()->UpdateRemainTime(9.99f);
    EXPECT_EQ(page->Find("Time")->GetComponent<Text>()->GetText(), "9");
}

TEST(MissionHudPanels, TheStartPopupShowsTheTargetCountOnlyWhenThereAreTargetsLeft) {
    StartScreens();
    const Handle<SceneObject> page = ShowPage(R"(
        "UIDungeonMissionChallengeStartPopup": {"m_RemainEnemyCountRoot": "#Count", "m_RemainEnemyCount": "#Count/Text"},
        "/Count": {"RectTransform": {}, "/Text": {"RectTransform": {}, "Text": {}}})");
    const auto popup = page->GetComponent<UIDungeonMissionChallengeStartPopup>();
    struct Case {
        const char* what;
        int32_t whole, remaining;
        bool shown;
    };
    const Case cases[] = {{"targets left", 5, 2, true},
                          {"no target at all", 0, 0, false},
                          {"none left", 5, 0, false},
                          {"an empty count", -1, -1, false}};
    for (const Case& each : cases) {
        DungeonGimmickRemainingCountData count;
        count.WholeCount = each.whole;
        count.RemainingTargetCount = each.remaining;
        popup->UpdateRemainEnemy(&count);
        EXPECT_EQ(page->Find("Count")->IsActiveSelf(), each.shown) << each.what;
        if (each.shown)
            EXPECT_EQ(page->Find("Count/Text")->GetComponent<Text>()->GetText(), "5") << each.what;
    }
    popup->UpdateRemainEnemy(nullptr);
    EXPECT_FALSE(page->Find("Count")->IsActiveSelf());
}

/// A challenge mission of 10 s in a room with one enemy, drawn by a challenge HUD without its layout.
struct ChallengeHudTest : testing::Test {
    ChallengeHudTest() {
        StartScreens();
        const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(
            map->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 2}})"), nullptr, false));
        EXPECT_TRUE(RunUntil([map] { return map->Initialized(); }));
        const Handle<QuestEventManager> events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(Record<QuestStageModel>(R"({"FloorCount": 1})"), Record<QuestCurrentFloorModel>("{}"));
        QuestLogSaveData::ResetSaveData();
        const auto data = Make<DungeonPartAreaData>();
        area = Make<DungeonPartArea>(data);
        area->SetAreaRemainedEnemyCount(1);
        DungeonBonusChallengeModel challenge;
        const auto task = Make<DungeonBonusChallengeTaskModel>();
        task->TaskType = DungeonBonusChallengeTaskType::DefeatAllEnemies;
        challenge.Tasks.push_back(task);
        mission = Make<DungeonChallengeMissionProccessor>(challenge, 1, ChallengeMissionDifficulty::A, area, 10);
        hud = SceneObject::Create("Hud")->AddComponent<UIDungeonMissionChallenge>();
    }

    Ptr<DungeonPartArea> area;
    Ptr<DungeonChallengeMissionProccessor> mission;
    Handle<UIDungeonMissionChallenge> hud;
};

TEST_F(ChallengeHudTest, WaitsForTheCountDownWarnsOnceNearTheEndAndFinishesWithTheMission) {
    mission->Ready();
    mission->CountdownStart();
    hud->Run(Make<DungeonChallengeMissionViewer>(mission, 0));
    RunFrames(3);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::WaitingStart);
    ASSERT_TRUE(RunUntil([this] { return hud->CurrentState() == UIDungeonMissionBase::State::Progress; }, 5));
    RunSeconds(5);
    EXPECT_EQ(hud->WarningCount(), 0);
    RunSeconds(2);
    EXPECT_EQ(hud->WarningCount(), 1) << "below 4 s";
    RunSeconds(1);
    EXPECT_EQ(hud->WarningCount(), 1) << "once";
    area->SetAreaRemainedEnemyCount(0);
    area->onHpEmptyEnemy(nullptr, nullptr);
    RunFrames(3);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Finish)
        << "a success out of the mission's area plays no clear popup";
}

TEST_F(ChallengeHudTest, AMissionWhoseTimeRanOutFinishesWithoutAFailurePopupAndStays) {
    mission->Ready();
    mission->CountdownStart();
    hud->Run(Make<DungeonChallengeMissionViewer>(mission, 0));
    ASSERT_TRUE(RunUntil([this] { return hud->CurrentState() == UIDungeonMissionBase::State::Progress; }, 5));
    RunSeconds(10.5);
    RunFrames(3);
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Finish);
}

} // namespace
} // namespace Velk
