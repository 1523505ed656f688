#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Counts the retires for lack of time that reach the in-game scene.
struct TimeLimitLog : AppGameScene {
    bool OnTimeLimitRetire(const Value&) {
        ++retires;
        return true;
    }

    int retires = 0;
};

VELK_REGISTER(TimeLimitLog) {
    VELK_SCENE_EVENT(InGameScene::Event::TimeLimitRetire, OnTimeLimitRetire);
}

struct QuestTimeLimitTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        log = PushScreen<TimeLimitLog>();
        ASSERT_TRUE(StartSampleMap()->Initialized());
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    }

    Handle<TimeLimitLog> log;
    Handle<QuestEventManager> events;
    Handle<QuestManager> quest;
};

TEST_F(QuestTimeLimitTest, AThirtySecondPauseKeepsTheRemainingTimeAndTheEndRetiresOnce) {
    quest->StartQuest(Record<QuestStageModel>(R"({"QuestId": 100200003, "TimeLimit": 60, "StageType": 1})"),
                      Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
    quest->StartTimeLimitTimer();
    RunSeconds(10);
    const float before = quest->TimeLimitRemainingTime();
    quest->PauseQuest();
    RunSeconds(30);
    EXPECT_EQ(quest->TimeLimitRemainingTime(), before);
    quest->ResumeQuest();
    RunSeconds(before - 1);
    EXPECT_EQ(log->retires, 0) << "a second before its end";
    RunSeconds(10);
    EXPECT_EQ(quest->TimeLimitRemainingTime(), 0);
    EXPECT_EQ(log->retires, 1);
}

} // namespace
} // namespace Velk
