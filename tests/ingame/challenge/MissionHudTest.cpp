/*
 * Tests the mission HUDs from their parts up to the full layouts. The panels and the progress
 * frame run on small pages written inline, the challenge HUD's states run on a bare object without
 * a layout, and the last tests load the templates. The later fixtures share a room whose enemy
 * count is set by hand and a helper that builds a mission of one task over it. Timing matters
 * throughout: the waits are chosen against clip lengths and mission times, so changing either
 * means working the waits out again.
 */
#include "ingame/challenge/UIDungeonMissionHuds.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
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
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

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
    // The panel counts up the defeated, not the ones left: 10 - 7 = 3, hence "3/10".
    count.WholeCount = 10;
    count.RemainingTargetCount = 7;
    enemies->UpdateText(&count);
    EXPECT_EQ(page->Find("Enemies")->GetComponent<Text>()->GetText(), "3/10");
    // A null count has to clear the text. The "3/10" written just before would otherwise still be
    // there.
    enemies->UpdateText(nullptr);
    EXPECT_EQ(page->Find("Enemies")->GetComponent<Text>()->GetText(), "");
    // The fraction is dropped, not rounded: 9.99 shows 9, where rounding would show 10.
    page->GetComponent<UIDungeonChallengeMissionRemainTimePanel>()->UpdateRemainTime(9.99f);
    EXPECT_EQ(page->Find("Time")->GetComponent<Text>()->GetText(), "9");
}

TEST(MissionHudPanels, TheStartPopupShowsTheTargetCountOnlyWhenThereAreTargetsLeft) {
    StartScreens();
    const Handle<SceneObject> page = ShowPage(R"(
        "UIDungeonMissionChallengeStartPopup": {"m_RemainEnemyCountRoot": "#Count", "m_RemainEnemyCount": "#Count/Text"},
        "/Count": {"RectTransform": {}, "/Text": {"RectTransform": {}, "Text": {}}})");
    const auto popup = page->GetComponent<UIDungeonMissionChallengeStartPopup>();
    // One row of the table: the whole and remaining counts passed in, and whether the count's root
    // object should then be active.
    struct Case {
        const char* what;
        int32_t whole, remaining;
        bool shown;
    };
    // The remaining count decides: 5 with 2 left shows the root, 5 with 0 left hides it, although
    // both have targets in all. The row that shows it comes first, so the next one has to switch
    // it off and cannot pass on a root that was hidden from the start.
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
        // The number shown is the whole count, so 5 with 2 left reads "5" and not "2". It is
        // checked for the visible row alone, since the text under a hidden root does not matter.
        if (each.shown)
            EXPECT_EQ(page->Find("Count/Text")->GetComponent<Text>()->GetText(), "5") << each.what;
    }
    // A null count is handled like one without targets and leaves the root hidden.
    popup->UpdateRemainEnemy(nullptr);
    EXPECT_FALSE(page->Find("Count")->IsActiveSelf());
}

/// A progress frame whose icon and progress clips are a third of a second each.
struct ProgressFrameTest : testing::Test {
    ProgressFrameTest() {
        StartScreens();
        // The closing brace of an entry is part of this piece, so each entry below opens its brace
        // and gives a name, and this text completes it: {"name": "show", "clip":
        // "UI/Input/Clips/Ripple"}.
        constexpr const char* CLIP = R"("clip": "UI/Input/Clips/Ripple"})";
        // Both controllers get the same six names, so one list serves the frame and the icon.
        // Clips are found by name, so "showChllengeIcon" has to be spelled here exactly as in the
        // expectation that looks for it.
        const std::string entries = std::string(R"({"entries": [{"name": "show", )") + CLIP + R"(, {"name": "hide", )" +
                                    CLIP + R"(, {"name": "showMissionIcon", )" + CLIP +
                                    R"(, {"name": "showChllengeIcon", )" + CLIP + R"(, {"name": "hideMissionIcon", )" +
                                    CLIP + R"(, {"name": "hideChallengeIcon", )" + CLIP + "]}";
        page = ShowPage(R"("UIDungeonMissionProgressAnimationController": {"m_ProgressAnimationController": "#Progress",
            "m_ProgressFrameIconAnimationController": "#Icon"},
            "/Progress": {"RectTransform": {}, "SimpleAnimationController": )" +
                        entries + R"(, "/Shape": {"RectTransform": {}}},
            "/Icon": {"RectTransform": {}, "SimpleAnimationController": )" +
                        entries + R"(, "/Shape": {"RectTransform": {}}})");
        frame = page->GetComponent<UIDungeonMissionProgressAnimationController>();
        progress = page->Find("Progress")->GetComponent<SimpleAnimationController>();
        icon = page->Find("Icon")->GetComponent<SimpleAnimationController>();
    }

    Handle<SceneObject> page;
    Handle<UIDungeonMissionProgressAnimationController> frame;
    Handle<SimpleAnimationController> progress;
    Handle<SimpleAnimationController> icon;
};

// The frame is asked to show itself while the answer to "is the mission still running" is held
// back in a callback. The test pins down when that question is put, which is after the icon's
// clip, and that a no at that moment keeps the progress clip from starting.
TEST_F(ProgressFrameTest, ShowsTheProgressAfterItsIconOnlyWhileTheMissionRuns) {
    struct Case {
        const char* what;
        bool challenge;
        bool inProgress;
    };
    // All three cases use the same frame, one after the other, so each closes the panel at its end
    // and leaves it ready for the next.
    for (const Case& each : {Case{"a running mission", false, true}, Case{"a finished mission", false, false},
                             Case{"a running challenge", true, true}}) {
        int asked = 0;
        // The comma expression first counts the question and then gives the case's answer, so the
        // number of calls can be checked as well as their effect.
        const auto isInProgress = [&asked, &each] { return ++asked, each.inProgress; };
        if (each.challenge)
            frame->AnimateShowingProgressFrameChallenge(isInProgress);
        else
            frame->AnimateShowingProgressFrame(isInProgress);
        EXPECT_TRUE(icon->IsPlaying(each.challenge ? "showChllengeIcon" : "showMissionIcon")) << each.what;
        EXPECT_EQ(asked, 0) << each.what << ": not before the icon is in";
        // Half a second lies between the two clips' ends. The icon's clip is over at about 0.33 s,
        // so the question has been asked, while a progress clip started then runs until about 0.67
        // s and can still be seen playing. A wait beyond that would find it finished and fail the
        // running cases.
        RunSeconds(0.5);
        EXPECT_EQ(asked, 1) << each.what;
        EXPECT_EQ(progress->IsPlaying("show"), each.inProgress) << each.what;
        frame->CloseMissionProgressPanel({});
        // Outlasts the third of a second that a hiding clip takes, so it does not run into the
        // next case.
        RunSeconds(0.5);
    }
}

// Closes the panel twice, first in view and then with its page inactive, and counts the callbacks
// in one counter that is not reset between the two.
TEST_F(ProgressFrameTest, ClosingHidesTheProgressAndCallsBackOnlyWhileThePanelIsInView) {
    int closed = 0;
    frame->AnimateShowingProgressFrame([] { return true; });
    // The progress clip is still playing after this wait, so the close below also has to replace a
    // running "show" with "hide".
    RunSeconds(0.5);
    frame->CloseMissionProgressPanel({page, [&closed] { ++closed; }});
    EXPECT_TRUE(progress->IsPlaying("hide"));
    EXPECT_TRUE(icon->IsPlaying("hideMissionIcon")) << "the icons jump to their ends";
    RunSeconds(0.5);
    // The hiding clip ends after about 0.33 s, within the wait, and by then the callback must have
    // run exactly once.
    EXPECT_EQ(closed, 1);

    page->SetActive(false);
    // The counter already stands at 1 from the first close, so a callback from this one would
    // raise it to 2.
    frame->CloseMissionProgressPanel({page, [&closed] { ++closed; }});
    RunSeconds(0.5);
    EXPECT_EQ(closed, 1) << "a panel out of view does not call back";
}

/// The screens over a map with the quest clocks, and a room of area 1 with `enemies` enemies left.
struct MissionRoom : testing::Test {
    // The screens and the map are started before the quest events are created. The room is made
    // here too, so a derived fixture can build a mission over it in its own constructor.
    explicit MissionRoom(int32_t enemies) {
        StartScreens();
        StartSampleMap();
        const Handle<QuestEventManager> events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(Record<QuestStageModel>(R"({"FloorCount": 1})"), Record<QuestCurrentFloorModel>("{}"));
        QuestLogSaveData::ResetSaveData();
        area = Make<DungeonPartArea>(Make<DungeonPartAreaData>());
        area->SetAreaRemainedEnemyCount(enemies);
    }

    /// A mission of one task that lasts `seconds`.
    Ptr<DungeonChallengeMissionProccessor> Mission(DungeonBonusChallengeTaskType taskType, int32_t seconds,
                                                   const std::string& description = "") const {
        DungeonBonusChallengeModel challenge;
        challenge.Description = description;
        const auto task = Make<DungeonBonusChallengeTaskModel>();
        task->TaskType = taskType;
        challenge.Tasks.push_back(task);
        // The mission is tied to the fixture's own room, so a test changes what the mission sees
        // by changing `area`.
        return Make<DungeonChallengeMissionProccessor>(challenge, 1, ChallengeMissionDifficulty::A, area, seconds);
    }

    Ptr<DungeonPartArea> area;
};

/// A challenge mission of 10 s in a room with one enemy, drawn by a challenge HUD without its layout.
struct ChallengeHudTest : MissionRoom {
    // The base class is constructed first, so the room and its one enemy exist before Mission()
    // reads `area`.
    ChallengeHudTest() : MissionRoom(1) {
        mission = Mission(DungeonBonusChallengeTaskType::DefeatAllEnemies, 10);
        hud = SceneObject::Create("Hud")->AddComponent<UIDungeonMissionChallenge>();
    }

    Ptr<DungeonChallengeMissionProccessor> mission;
    Handle<UIDungeonMissionChallenge> hud;
};

// Follows one mission from the count-down to its success. The warning is checked against the 10 s
// it lasts: after 5 s about 5 are left and there is none, after 7 s about 3 are left and it has
// come, and after 8 s about 2 are left and the count must still be 1.
TEST_F(ChallengeHudTest, WaitsForTheCountDownWarnsOnceNearTheEndAndFinishesWithTheMission) {
    mission->Ready();
    mission->CountdownStart();
    hud->Run(Make<DungeonChallengeMissionViewer>(mission, 0));
    RunFrames(3);
    // Although the HUD already runs, it has to hold in this state until the mission's count-down
    // is over.
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::WaitingStart);
    // The waits below are measured from here, so the time the count-down takes is not part of the
    // mission's 10 s.
    ASSERT_TRUE(RunUntil([this] { return hud->CurrentState() == UIDungeonMissionBase::State::Progress; }, 5));
    RunSeconds(5);
    EXPECT_EQ(hud->WarningCount(), 0);
    RunSeconds(2);
    EXPECT_EQ(hud->WarningCount(), 1) << "below 4 s";
    RunSeconds(1);
    EXPECT_EQ(hud->WarningCount(), 1) << "once";
    // The count is set to 0 before the event is raised, so whoever reads it in answer to the event
    // finds no enemy left. In the other order one would still be counted.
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
    // Half a second more than the mission's 10 s. The room's one enemy is still counted, so the
    // end comes from the clock and not from a success.
    RunSeconds(10.5);
    RunFrames(3);
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Finish);
}

constexpr const char* LAYOUTS = "UI/New/InGameMain/Dungeon/";

/// The mission HUDs' own layouts in a room with three enemies.
struct MissionHudLayoutTest : MissionRoom {
    // Three enemies make the total in the "0/3" checked below.
    MissionHudLayoutTest() : MissionRoom(3) {}

    template <class THud>
    Handle<THud> Show(const std::string& layout) {
        // The HUD is placed under "/Hud" as a template, so the page holds the layout's own objects
        // and the paths in the tests are those of the layout.
        const Handle<SceneObject> page = ShowPage(std::string(R"("/Hud": {"template": ")") + LAYOUTS + layout + "\"}");
        // Inactive objects are included because the challenge HUD is hidden when its page opens.
        return page->GetComponentInChildren<THud>(Inactive::Include);
    }
    static std::string TextAt(const Component& hud, const std::string& path) {
        return hud.GetSceneObject()->Find(path)->GetComponent<Text>()->GetText();
    }
    static float AlphaAt(const Component& hud, const std::string& path) {
        return hud.GetSceneObject()->Find(path)->GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    OffScreen screen;
};

TEST_F(MissionHudLayoutTest, TheChallengeHudCountsDownThenShowsItsTaskTargetsAndTime) {
    const Handle<UIDungeonMissionChallenge> hud = Show<UIDungeonMissionChallenge>("UIDungeonMissionChallenge");
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->GetSceneObject()->IsActiveSelf()) << "hidden while no mission runs";
    const auto mission = Mission(DungeonBonusChallengeTaskType::DefeatAllEnemies, 20, "Defeat every enemy (SAMPLE)");
    mission->Ready();
    mission->CountdownStart();
    hud->Run(Make<DungeonChallengeMissionViewer>(mission, 0));
    RunFrames(3);
    EXPECT_EQ(TextAt(*hud, "Main/Body/Name"), "Defeat every enemy (SAMPLE)");
    // Waiting for the first text that is not empty catches the count-down at its start. A fixed
    // wait could land on a later number than 3.
    ASSERT_TRUE(RunUntil([&] { return !TextAt(*hud, "CountDown/Body/Number").empty(); }, 5));
    EXPECT_EQ(TextAt(*hud, "CountDown/Body/Number"), "3");
    RunSeconds(0.3);
    screen.Screenshot("dungeon-mission-countdown");

    // The task's alpha, count and time are read after the count-down has given way to progress,
    // with one more second for them to come in.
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
    // This viewer is not connected to the room: its figures are set by hand and stay as they are.
    // Two of three remaining gives 3 - 2 = 1 defeated, while the room itself still counts three
    // enemies.
    const auto viewer = Make<DungeonChallengeMissionViewer>();
    viewer->Title = "Clear the room (SAMPLE)";
    viewer->ProgressInfo->RemainingCountData.WholeCount = 3;
    viewer->ProgressInfo->RemainingCountData.RemainingTargetCount = 2;
    hud->Run(viewer);
    // The banner and the progress are both checked after this one wait, so the progress must have
    // reached full alpha within half a second.
    RunSeconds(0.5);
    EXPECT_EQ(TextAt(*hud, "Start/Body/Text"), "Clear the room (SAMPLE)");
    EXPECT_EQ(TextAt(*hud, "Progress/Body/Count/Text"), "1/3");
    EXPECT_EQ(AlphaAt(*hud, "Progress/Body"), 1);
    screen.Screenshot("dungeon-mission-annihilation");
}

} // namespace
} // namespace Velk
