/*
 * Checks that a quest in steady play allocates nothing while its events wait. The map is
 * initialised first, then the quest starts on a floor given as a record, and the event manager is
 * set up from the stage and floor that the quest holds. The number of waiting events is checked
 * before and after the measure.
 */
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

/// Frames that together pass the event clock's interval, so that each measured body holds a tick.
constexpr int FRAMES_PER_TICK = 8;

/// A floor in play whose events all wait: for a long time, for the defeats of a group, and for items.
constexpr const char* FLOOR = R"({"Floor": 1, "QuestEventDataSet": {"QuestEvents": [
    {"QuestEventId": 1, "QuestEventType": 0, "IsActive": true, "NextQuestEventId": 0,
     "Param": "{\"EventIds\": [2, 3, 4]}"},
    {"QuestEventId": 2, "QuestEventType": 22, "IsActive": false, "NextQuestEventId": 0, "Param": "{\"Time\": 100000}"},
    {"QuestEventId": 3, "QuestEventType": 2, "IsActive": false, "NextQuestEventId": 0,
     "Param": "{\"GroupId\": 1, \"Count\": 3}"},
    {"QuestEventId": 4, "QuestEventType": 13, "IsActive": false, "NextQuestEventId": 0,
     "Param": "{\"Items\": [{\"Type\": 10, \"Id\": 1, \"Count\": 3}]}"}]}})";
// Event 1 is the one active at the start, and its parameter names events 2, 3 and 4. Those three
// are expected to remain current, without event 1 itself.
constexpr std::size_t WAITS = 3;

VELK_BENCHMARK(QuestSteadyFrame) {
    Testing::UseScratchKeys();
    const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
    // Initialisation runs as a routine, so it needs the frames below before its result can be
    // checked.
    map->StartRoutine(
        map->Initialize(Testing::Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 2}})"), nullptr, false));
    Testing::RunFrames(5);
    if (!map->Initialized())
        throw std::runtime_error("the map did not initialise");
    const Handle<QuestEventManager> events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
    const Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    quest->StartQuest(
        Testing::Record<QuestStageModel>(R"({"QuestId": 3, "TimeLimit": 100000, "StageType": 1, "FloorCount": 1})"),
        Testing::Record<QuestCurrentFloorModel>(FLOOR), nullptr, nullptr, false);
    // Must follow StartQuest, since it reads the stage and floor back from the quest manager.
    events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
    quest->StartTimeLimitTimer();
    // Lets a tick of the event clock pass before the waits are counted.
    Testing::RunFrames(FRAMES_PER_TICK);
    if (events->CurrentQuestEvents().size() != WAITS)
        throw std::runtime_error("the floor's three waits are not running");
    Bench::ReportNoAllocation("a steady frame of the quest and quest event managers, three waits and a time limit",
                              [] { Testing::RunFrames(FRAMES_PER_TICK); });
    // A wait that ended or a time limit that ran out during the measure would mean that the
    // measured frames were not all alike.
    if (events->CurrentQuestEvents().size() != WAITS || quest->TimeLimitRemainingTime() <= 0)
        throw std::runtime_error("the floor did not stay steady");
}

} // namespace
} // namespace Velk
