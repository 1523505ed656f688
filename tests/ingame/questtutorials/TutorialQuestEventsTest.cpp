/*
 * Plays single tutorial events on the sample map and checks whether the event manager still holds
 * one shortly afterwards. A test describes an event by its type number and a parameter string;
 * Play turns these into stage and floor records, initialises the quest and sets up the event. An
 * event with nothing to teach is gone within two frames, while one that waits stays until it is
 * released. ReleaseQuestEvent clears the way for the next Play in the same test.
 */
#include "ingame/questtutorials/TutorialQuestEvents.h"

#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackCollision.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A floor of one active event of that type and parameter, on a map in play, in a quest cleared or not.
struct TutorialEventTest : testing::Test {
    TutorialEventTest() {
        StartSampleMap();
        SceneObject::Create("Attacks")->AddComponent<AttackColliderCache>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
    }

    // param is itself JSON and travels as a string inside the floor's JSON, so its quotes are
    // escaped: {"TutorialName": "move"} is embedded as {\"TutorialName\": \"move\"}. Other
    // characters pass through as they are, so param should hold no backslashes.
    void Play(int type, const std::string& param, bool cleared) {
        std::string escaped;
        for (const char c : param)
            escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        // The record marks a cleared quest by State 7 and an open one by State 6.
        const auto stage = Record<QuestStageModel>(std::string(R"({"QuestId": 3, "StageType": 1, "FloorCount": 1, )") +
                                                   "\"State\": " + (cleared ? "7" : "6") + "}");
        const auto floor = Record<QuestCurrentFloorModel>(
            R"({"Floor": 1, "QuestEventDataSet": {"QuestEvents": [{"QuestEventId": 1, "QuestEventType": )" +
            std::to_string(type) + R"(, "IsActive": true, "NextQuestEventId": 0, "Param": ")" + escaped + "\"}]}}");
        quest->InitalizeQuest(stage, floor, nullptr, nullptr);
        events->SetupQuestEvent(stage, floor);
        // Two frames let an event that completes at once do so before the test looks.
        RunFrames(2);
    }

    Handle<QuestManager> quest;
    Handle<QuestEventManager> events;
};

TEST_F(TutorialEventTest, TheMoveLessonAndAClearedQuestShowNoDialog) {
    Play(18, R"({"TutorialName": "move"})", false);
    EXPECT_FALSE(events->IsExistQuestEvents()) << "the move lesson is its drill's";
    events->ReleaseQuestEvent();

    Play(18, R"({"TutorialName": "ingame_02_step"})", true);
    EXPECT_FALSE(events->IsExistQuestEvents()) << "a cleared quest teaches nothing";
    events->ReleaseQuestEvent();

    // Type 17 carries a collider as well; on a cleared quest it is dropped just like the dialog of
    // type 18.
    Play(17, R"({"TutorialName": "ingame_02_step", "CollisionType": 0, "ColliderSize": {"x": 2, "y": 2, "z": 2}})",
         true);
    EXPECT_FALSE(events->IsExistQuestEvents());
}

TEST_F(TutorialEventTest, ADialogWaitsForItsTurnAndAVolumeForThePlayer) {
    Play(18, R"({"TutorialName": "ingame_02_step"})", false);
    // A full second is far longer than the two frames in which an event completes at once, so one
    // still present is waiting.
    RunSeconds(1);
    EXPECT_TRUE(events->IsExistQuestEvents()) << "no dialog may show outside play";
    events->ReleaseQuestEvent();

    Play(17, R"({"TutorialName": "ingame_02_step", "CollisionType": 1, "ColliderSize": {"x": 2, "y": 2, "z": 2}})",
         false);
    RunSeconds(1);
    EXPECT_TRUE(events->IsExistQuestEvents()) << "nobody entered the volume";
    events->ReleaseQuestEvent();
}

TEST_F(TutorialEventTest, ADrillOfNoKindOrWithoutItsRoomCompletesAtOnce) {
    // These numbers name no drill, and such an event must complete and not stay pending.
    for (const int type : {6, 11, 12, 42}) {
        Play(19, "{\"TutorialType\": " + std::to_string(type) + "}", false);
        EXPECT_FALSE(events->IsExistQuestEvents()) << type;
        events->ReleaseQuestEvent();
    }
    // The error is announced before Play, because the drill logs it while Play runs.
    ExpectError("The teleport point drill finds no annihilation room 10000110202102002");
    Play(19, R"({"TutorialType": 5})", false);
    EXPECT_FALSE(events->IsExistQuestEvents()) << "the fixed room is missing on this map";
    events->ReleaseQuestEvent();

    for (const int bossDrill : {7, 8}) {
        Play(19, "{\"TutorialType\": " + std::to_string(bossDrill) + "}", false);
        EXPECT_FALSE(events->IsExistQuestEvents()) << "no boss to teach on, drill " << bossDrill;
        events->ReleaseQuestEvent();
    }
    ExpectError("The merge drill finds no merge point");
    Play(19, R"({"TutorialType": 9})", false);
    EXPECT_FALSE(events->IsExistQuestEvents()) << "no merge point to teach on";
}

TEST_F(TutorialEventTest, ADrillLeftBeforeItsPanelHasOpenedStopsThere) {
    for (const int drill : {1, 2, 3, 4, 10}) {
        Play(19, "{\"TutorialType\": " + std::to_string(drill) + "}", false);
        RunSeconds(1);
        EXPECT_TRUE(events->IsExistQuestEvents()) << "drill " << drill << " waits for its tutorial screen";
        events->ReleaseQuestEvent();
        // Checked without running a frame: the release itself removes the event.
        EXPECT_FALSE(events->IsExistQuestEvents());
        // Anything the stopped drill had left running would get its turn here, before the next
        // drill is set up.
        RunFrames(2);
    }
}

} // namespace
} // namespace Velk
