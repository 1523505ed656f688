/*
 * Opens the challenge and annihilation HUDs from their layout templates and reads back the texts
 * and alphas they end up with. The challenge HUD is driven by a real mission over the fixture's
 * room, so its figures follow the room's enemy count and the running clock. The annihilation HUD
 * gets a viewer filled in by hand and needs no mission. Both are looked up by object paths inside
 * the templates, so renaming an object there breaks these tests.
 */
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/challenge/UIDungeonMissionHuds.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/Records.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

// Ends in a slash because the layout's name is appended directly to it.
constexpr const char* LAYOUTS = "UI/New/InGameMain/Dungeon/";

/// The mission HUDs' own layouts over a map with the quest clocks, and a room of area 1 with three enemies.
struct MissionHudLayoutTest : testing::Test {
    MissionHudLayoutTest() {
        StartScreens();
        const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(
            map->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 2}})"), nullptr, false));
        // GoogleTest's fatal assertions cannot be used in a constructor, so a map that does not
        // get ready is reported here while the set-up goes on.
        EXPECT_TRUE(RunUntil([map] { return map->Initialized(); }));
        const Handle<QuestEventManager> events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(Record<QuestStageModel>(R"({"FloorCount": 1})"), Record<QuestCurrentFloorModel>("{}"));
        QuestLogSaveData::ResetSaveData();
        area = Make<DungeonPartArea>(Make<DungeonPartAreaData>());
        // This is the total in the "0/3" that the challenge HUD shows later.
        area->SetAreaRemainedEnemyCount(3);
    }

    template <class THud>
    Handle<THud> Show(const std::string& layout) {
        // The pieces join into one JSON member: for a layout X, "/Hud": {"template":
        // "UI/New/InGameMain/Dungeon/X"}.
        const Handle<SceneObject> page = ShowPage(std::string(R"("/Hud": {"template": ")") + LAYOUTS + layout + "\"}");
        // The challenge HUD's object is inactive until a mission runs, so a search of active
        // objects alone would miss it.
        return page->GetComponentInChildren<THud>(Inactive::Include);
    }
    // Nothing checks the steps of the lookup, so the path must lead to an object that carries a
    // Text.
    static std::string TextAt(const Component& hud, const std::string& path) {
        return hud.GetSceneObject()->Find(path)->GetComponent<Text>()->GetText();
    }
    static float AlphaAt(const Component& hud, const std::string& path) {
        return hud.GetSceneObject()->Find(path)->GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    // As a member it is constructed before the constructor's body runs, so it already exists when
    // the screens start.
    OffScreen screen;
    Ptr<DungeonPartArea> area;
};

TEST_F(MissionHudLayoutTest, TheChallengeHudCountsDownThenShowsItsTaskTargetsAndTime) {
    const Handle<UIDungeonMissionChallenge> hud = Show<UIDungeonMissionChallenge>("UIDungeonMissionChallenge");
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->GetSceneObject()->IsActiveSelf()) << "hidden while no mission runs";
    DungeonBonusChallengeModel challenge;
    challenge.Description = "Defeat every enemy (SAMPLE)";
    const auto task = Make<DungeonBonusChallengeTaskModel>();
    task->TaskType = DungeonBonusChallengeTaskType::DefeatAllEnemies;
    challenge.Tasks.push_back(task);
    const auto mission = Make<DungeonChallengeMissionProccessor>(challenge, 1, ChallengeMissionDifficulty::A, area, 20);
    // The mission is already counting down when the HUD gets it, so the HUD has to show the
    // count-down before the task's progress.
    mission->Ready();
    mission->CountdownStart();
    hud->Run(Make<DungeonChallengeMissionViewer>(mission, 0));
    RunFrames(3);
    EXPECT_EQ(TextAt(*hud, "Main/Body/Name"), "Defeat every enemy (SAMPLE)");
    // The number is empty until the count-down first writes it. Stopping at the first text seen is
    // what lets the next line expect 3 and not a later number.
    ASSERT_TRUE(RunUntil([&] { return !TextAt(*hud, "CountDown/Body/Number").empty(); }, 5));
    EXPECT_EQ(TextAt(*hud, "CountDown/Body/Number"), "3");
    RunSeconds(0.3);
    screen.Screenshot("dungeon-mission-countdown");

    ASSERT_TRUE(RunUntil([&] { return hud->CurrentState() == UIDungeonMissionBase::State::Progress; }, 5));
    RunSeconds(1);
    EXPECT_EQ(AlphaAt(*hud, "Main/Body"), 1);
    EXPECT_EQ(TextAt(*hud, "Main/Body/Count/Text"), "0/3");
    EXPECT_EQ(TextAt(*hud, "Main/Body/Time/Value"), "19") << "the whole seconds left of 20";
    screen.Screenshot("dungeon-mission-challenge");
}

TEST_F(MissionHudLayoutTest, TheAnnihilationHudBannersTheRoomsTaskAndCountsItsEnemies) {
    const Handle<UIDungeonMissionAnnihilation> hud = Show<UIDungeonMissionAnnihilation>("UIDungeonMissionAnnihilation");
    ASSERT_TRUE(hud);
    // With no mission behind it, the viewer holds just what is written here. The HUD shows
    // defeated over whole, so 3 in all with 2 remaining gives 3 - 2 = 1 and the text "1/3".
    const auto viewer = Make<DungeonChallengeMissionViewer>();
    viewer->Title = "Clear the room (SAMPLE)";
    viewer->ProgressInfo->RemainingCountData.WholeCount = 3;
    viewer->ProgressInfo->RemainingCountData.RemainingTargetCount = 2;
    hud->Run(viewer);
    RunSeconds(0.5);
    EXPECT_EQ(TextAt(*hud, "Start/Body/Text"), "Clear the room (SAMPLE)");
    EXPECT_EQ(TextAt(*hud, "Progress/Body/Count/Text"), "1/3");
    EXPECT_EQ(AlphaAt(*hud, "Progress/Body"), 1);
    screen.Screenshot("dungeon-mission-annihilation");
}

} // namespace
} // namespace Velk
