/*
 * Runs a quest with a sixty-second limit and checks how its remaining time moves. The fixture puts
 * up a listening screen, the sample map, the event manager and the quest manager; a test then
 * starts the quest, sets up its events and starts the timer, in that order. One test follows a
 * pause and the single retire event at the end, the other the digits and colour that the goal
 * panel shows.
 */
#include "assets/ui/ColorSets.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/hud/UIQuestGoal.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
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
    // Ties the event to the counter; without it the check for zero retires would pass without
    // proving anything.
    VELK_SCENE_EVENT(InGameScene::Event::TimeLimitRetire, OnTimeLimitRetire);
}

struct QuestTimeLimitTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // The listener is up before a quest can start, so no retire goes uncounted.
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
    // About 50 seconds are left here. The value is read and not assumed, so the comparison after
    // the pause can be exact.
    const float before = quest->TimeLimitRemainingTime();
    quest->PauseQuest();
    // Were the pause counted, about 20 seconds would remain and the quest would retire during the
    // 49 or so that run after resuming.
    RunSeconds(30);
    EXPECT_EQ(quest->TimeLimitRemainingTime(), before);
    quest->ResumeQuest();
    RunSeconds(before - 1);
    EXPECT_EQ(log->retires, 0) << "a second before its end";
    // Runs about nine seconds past the end: the time must stop at 0 and not go negative, and the
    // retire must not repeat in the frames that follow.
    RunSeconds(10);
    EXPECT_EQ(quest->TimeLimitRemainingTime(), 0);
    EXPECT_EQ(log->retires, 1);
}

// The HUD's time shows plainly while there is time, and takes the warning colour only for a quest's last seconds: the
// sample's minute-long quest does not start in it.
TEST_F(QuestTimeLimitTest, TheGoalPanelWarnsOnlyAsTheTimeRunsOut) {
    const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
    const Handle<SceneObject> layout = Instantiate(
        Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIQuestGoal")), page->GetTransform());
    const Handle<Text> time =
        layout->GetTransform()->Find("Panel/Body/TimeLimit/Time")->GetSceneObject()->GetComponent<Text>();
    const auto colours = Resources::Load<DynamicGraphicsColorDataSet>("UI/New/DataAsset/DynamicGraphicsColorDataSet");
    const auto stage = Record<QuestStageModel>(
        R"({"QuestId": 100200003, "TimeLimit": 60, "StageType": 1, "ClearAction": 4, "ClearCondition": "Defeat 4"})");
    quest->StartQuest(stage, Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
    quest->StartTimeLimitTimer();
    layout->GetComponent<UIQuestGoal>()->Setup(stage, std::nullopt);
    // 54.5 seconds remain, shown as 54, so the part second is dropped. The half keeps the reading
    // away from the moment the digits change.
    RunSeconds(5.5);
    // The separator is the full-width colon U+FF1A, not the ASCII one.
    EXPECT_EQ(time->GetText(), "00\uFF1A54");
    EXPECT_EQ(time->GetColor(), colours->GetColor(ColorDefine::TEXT_DEFAULT_WHITE)) << "with most of the minute left";
    // 54.5 seconds have now passed and 5.5 remain, which is inside the warning range.
    RunSeconds(49);
    EXPECT_EQ(time->GetColor(), colours->GetColor(ColorDefine::TEXT_WEAK_ENHANCE)) << "in the last seconds";
}

} // namespace
} // namespace Velk
