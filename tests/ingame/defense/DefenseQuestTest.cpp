/*
 * Runs a defence against a real event manager and enemy manager, with enemies that are bare
 * characters. Groups are populated first, then the defence is started and given its HUD, and the
 * wave clock runs once the count-down is over. From there the tests raise the enemy manager's
 * HP-empty and group-death events by hand and advance time, and watch waves, pop triggers, success
 * and release. The two events are separate: emptying the HP of a whole group does not raise its
 * death in these helpers.
 */
#include "ingame/defense/DefenseQuestController.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/defense/UIDefenseQuest.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A group of `count` enemies; `extra` adds its pop rule.
std::string Group(int no, int count, const std::string& extra = "") {
    // An enemy's id is the group's number times 100 plus its index, so group 3 with two enemies
    // gets 300 and 301. Ids stay unique across groups up to 100 enemies each.
    std::string ids;
    for (int index = 0; index < count; ++index)
        ids += (index ? ", " : "") + std::to_string(no * 100 + index);
    // The extra text is put directly behind the group's number, so it has to start with a comma
    // and hold complete JSON members.
    return "{\"No\": " + std::to_string(no) + extra +
           ", \"MapEnemyPopPoints\": [{\"EnemyUnits\": [{\"MapEnemyId\": " + std::to_string(no * 10) +
           ", \"GroupNo\": " + std::to_string(no) + ", \"PopCount\": " + std::to_string(count) +
           ", \"EnemyUniqueIds\": [" + ids + "]}]}]}";
}

/// A defence on a field: the quest event clock running, the enemy manager with real groups that pop only when
/// asked, and a HUD without its layout, whose animations end at once.
struct DefenseQuestTest : testing::Test {
    DefenseQuestTest() {
        StartSampleMap();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(Record<QuestStageModel>(R"({"FloorCount": 1})"), Record<QuestCurrentFloorModel>("{}"));
        // The future is already complete when returned, so popping an enemy waits for no model to
        // load.
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
            return Future<Handle<Character>>::FromValue(SceneObject::Create("Enemy")->AddComponent<Character>());
        };
        enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    }

    // Has to run before a defence starts, because the waves refer to their groups by number and
    // the enemy manager must already know them.
    void Populate(const std::vector<std::string>& groups) {
        std::string list;
        for (const std::string& group : groups)
            list += (list.empty() ? "" : ", ") + group;
        const auto floor = Record<QuestCurrentFloorModel>("{\"MapEnemyGroups\": [" + list + "]}");
        // The groups are copied into a vector of their own, since Initialize is handed the list by
        // move while the floor record keeps its own.
        std::vector<Ptr<MapEnemyGroupModel>> records(floor->MapEnemyGroups.begin(), floor->MapEnemyGroups.end());
        enemies->StartRoutine(enemies->Initialize(std::move(records), {}, false, true));
        enemies->StartRoutine(enemies->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return enemies->IsInitalized; }));
    }

    /// Starts a defence of those waves and runs until the first wave is under way.
    void Defend(const std::string& waves, int failBrokenCount = 2) {
        const auto detail = Record<QuestClearActionDetailModel>("{\"EnemyWaves\": " + waves + "}");
        // The listener is added before Start, so that no success can be missed.
        defense = Make<DefenseQuestController>(detail->EnemyWaves, failBrokenCount);
        defense->onDefenseSuccess.Add([this] { ++successes; });
        defense->Start();
        hud = SceneObject::Create("Hud")->AddComponent<UIDefenseQuest>();
        hud->Setup(defense);
        defense->SetUIDefenseQuest(hud);
        // Start does not set the clock going. It begins after the HUD's count-down, so the helper
        // waits for it and leaves the test at the start of wave 1.
        ASSERT_TRUE(RunUntil([this] { return defense->IsWaveTimeCountEnable(); }, 10));
    }

    // Gives null for a number that was never populated. Slots then returns an empty list, and
    // IsPopped reads as false.
    Ptr<EnemyGroupState> GroupState(int no) const {
        for (const Ptr<EnemyGroupState>& group : enemies->EnemyGroupStateList())
            if (group->EnemyGroupModel->No == no)
                return group;
        return nullptr;
    }

    // Gathers the slots of all the group's pop points into one list, in order, so that callers can
    // ignore how the enemies are spread.
    std::vector<Ptr<EnemyPopState>> Slots(int groupNo) const {
        std::vector<Ptr<EnemyPopState>> slots;
        if (const Ptr<EnemyGroupState> group = GroupState(groupNo))
            for (const Ptr<EnemyPopPointState>& point : group->PopPointList)
                slots.insert(slots.end(), point->EnemyPopStateList.begin(), point->EnemyPopStateList.end());
        return slots;
    }

    /// Raises the HP-empty of `count` live enemies of the group.
    void EmptyHp(int groupNo, int count) {
        // Slots that are empty or already dead are passed over, so repeated calls take the next
        // live enemies.
        for (const Ptr<EnemyPopState>& slot : Slots(groupNo)) {
            if (count == 0)
                return;
            if (slot->IsEnable() && !slot->IsDead) {
                // Marked dead before the event is raised, so listeners that look at the slot find
                // it dead and a later call does not pick it again.
                slot->IsDead = true;
                enemies->onHpEmptyEnemy(slot);
                --count;
            }
        }
        ASSERT_EQ(count, 0) << "not enough live enemies in group " << groupNo;
    }

    /// Whether the group was asked to appear: one of its slots pops or stands.
    bool IsPopped(int no) const {
        // Follows the present state, not the past: it turns false again when the group's enemies
        // are removed.
        return std::ranges::any_of(Slots(no), [](const Ptr<EnemyPopState>& slot) { return slot->IsEnable(); });
    }

    Handle<QuestEventManager> events;
    Handle<EnemyManager> enemies;
    Ptr<DefenseQuestController> defense;
    Handle<UIDefenseQuest> hud;
    int successes = 0;
};

TEST_F(DefenseQuestTest, WavesEndWithTheirGroupsOrTheirTimeAndTheLastOneWins) {
    Populate({Group(1, 2), Group(2, 1), Group(3, 1)});
    Defend(R"([{"EnemyGroupNos": [1], "Time": 120}, {"EnemyGroupNos": [2], "Time": 60},
               {"EnemyGroupNos": [3], "Time": 30}])");
    EXPECT_EQ(defense->CurrentWave(), 1);
    EXPECT_EQ(defense->TotalWaveCount(), 3);
    // Counts the enemies of the current wave only: the two of group 1, not the four of the whole
    // defence.
    EXPECT_EQ(defense->TotalWaveEnemyCount(), 2);
    EXPECT_TRUE(IsPopped(1));
    EXPECT_FALSE(IsPopped(2));

    EmptyHp(1, 2);
    EXPECT_EQ(defense->RemaingWaveEnemyCount(), 0);
    // The deaths above only brought the count to zero. The group's own death event is what the
    // next check depends on.
    enemies->onDeadEnemyGroup(GroupState(1));
    EXPECT_EQ(defense->CurrentWave(), 2) << "the wave ends with its last group's death";
    EXPECT_FALSE(defense->IsWaveTimeCountEnable()) << "the clock waits for the next count-down";

    // The count-down lasts its half-second wait and three seconds; then group 2 lives on past the wave's minute.
    RunSeconds(hud->CountDownLength() - 0.3);
    EXPECT_FALSE(defense->IsWaveTimeCountEnable());
    ASSERT_TRUE(RunUntil([this] { return defense->IsWaveTimeCountEnable(); }, 1));
    EXPECT_TRUE(IsPopped(2));
    // Wave 2 lasts 60 seconds. It must still run after 59.5 and be over within one more second,
    // which pins its end to the time limit.
    RunSeconds(59.5);
    EXPECT_EQ(defense->CurrentWave(), 2);
    ASSERT_TRUE(RunUntil([this] { return defense->CurrentWave() == 3; }, 1));
    RunFrames(2);
    EXPECT_FALSE(IsPopped(2)) << "the wave's survivors vanish";

    ASSERT_TRUE(RunUntil([this] { return defense->IsWaveTimeCountEnable(); }, 5));
    // The last wave has begun but not ended, so success has not been reported yet.
    EXPECT_EQ(successes, 0);
    enemies->onDeadEnemyGroup(GroupState(3));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(defense->IsReleased());
    // Reaching success releases the defence by itself; the test never calls Release.
    EXPECT_EQ(events->onTimerInterval().Count(), 0u) << "no listener of the defence is left";
}

TEST_F(DefenseQuestTest, WaitingGroupsPopByTheirTriggers) {
    // Group 1 pops at once; 2 after five defeats in the wave; 3 when group 2 dies, three seconds later; 4 after
    // two defeats of group 1's enemies.
    Populate({Group(1, 6), Group(2, 1, R"(, "PopType": 5, "DefeatCount": 5)"),
              Group(3, 1, R"(, "PopType": 1, "PopTriggerNo": 2, "PopTime": 3)"),
              Group(4, 1, R"(, "PopType": 6, "PopTriggerNo": 1, "DefeatCount": 2)")});
    // All four groups belong to one wave of 300 seconds, far longer than the test runs, so a pop
    // can only come from a trigger.
    Defend(R"([{"EnemyGroupNos": [1, 2, 3, 4], "Time": 300}])");
    EXPECT_TRUE(IsPopped(1));
    // The defeats add up to 1, 2, 4 and 5 over the four calls. Group 4 appears at 2 and group 2 at
    // 5, each checked just before and just after its limit.
    EmptyHp(1, 1);
    EXPECT_FALSE(IsPopped(4));
    EmptyHp(1, 1);
    EXPECT_TRUE(IsPopped(4)) << "the second defeat of group 1";
    EmptyHp(1, 2);
    EXPECT_FALSE(IsPopped(2));
    EmptyHp(1, 1);
    EXPECT_TRUE(IsPopped(2)) << "the fifth defeat of the wave";

    // Group 2's death is raised by hand and starts group 3's delay. The looks at 2.5 and 3.5
    // seconds lie on either side of the three.
    enemies->onDeadEnemyGroup(GroupState(2));
    RunSeconds(2.5);
    EXPECT_FALSE(IsPopped(3));
    RunSeconds(1);
    EXPECT_TRUE(IsPopped(3)) << "three seconds after group 2's death";
}

TEST_F(DefenseQuestTest, APauseFreezesTheWaveTime) {
    Populate({Group(1, 1)});
    Defend(R"([{"EnemyGroupNos": [1], "Time": 60}])");
    RunSeconds(10);
    const float before = defense->WaveTimeRemainingTime();
    EXPECT_NEAR(before, 50, 0.2);
    defense->Pause();
    RunSeconds(30);
    // Compared for exact equality, because a paused clock must not move at all, not even by one
    // frame.
    EXPECT_EQ(defense->WaveTimeRemainingTime(), before);
    defense->Resume();
    // The 30 paused seconds are not made up for on resuming; otherwise about 20 would be left
    // instead of 50.
    EXPECT_NEAR(defense->WaveTimeRemainingTime(), before, 1e-3);
}

TEST_F(DefenseQuestTest, TheGivenNumberOfLostObjectsEndsTheDefence) {
    Populate({Group(1, 1)});
    Defend(R"([{"EnemyGroupNos": [1], "Time": 60}])", 2);
    defense->OnDefeatDefenseObject();
    EXPECT_TRUE(defense->IsWaveTimeCountEnable()) << "one lost object of two changes nothing";
    defense->OnDefeatDefenseObject();
    EXPECT_FALSE(defense->IsWaveTimeCountEnable());
    // Losing stops the clock as winning does, so the count of successes is what tells the two
    // apart.
    EXPECT_EQ(successes, 0);
}

// Released in the middle of a wave, while the defence still follows the clock and the enemies, so
// each of the three events has to be let go.
TEST_F(DefenseQuestTest, ReleasingLeavesNoListenerBehind) {
    Populate({Group(1, 1)});
    Defend(R"([{"EnemyGroupNos": [1], "Time": 60}])");
    defense->Release();
    EXPECT_TRUE(defense->IsReleased());
    EXPECT_EQ(events->onTimerInterval().Count(), 0u);
    EXPECT_EQ(enemies->onHpEmptyEnemy.Count(), 0u);
    EXPECT_EQ(enemies->onDeadEnemyGroup.Count(), 0u);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// The same floor, with a single quest event, is set up twice: first with no defence in the quest
// manager, then with one made from the stage record.
TEST_F(DefenseQuestTest, TheSuccessWaitEndsWithTheLastWaveAndNeverWithoutADefence) {
    const std::string floor = R"({"Floor": 1, "QuestEventDataSet": {"QuestEvents": [{"QuestEventId": 5,
        "QuestEventType": 21, "IsActive": true, "NextQuestEventId": 0, "Param": ""}]}})";
    const Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    events->SetupQuestEvent(Record<QuestStageModel>(R"({"FloorCount": 1})"), Record<QuestCurrentFloorModel>(floor));
    RunFrames(2);
    EXPECT_TRUE(events->IsExistQuestEvents()) << "without a defence the wait stays";
    // Clears the event left from the first half, so that the second begins with a fresh one.
    events->ReleaseQuestEvent();

    Populate({Group(1, 1)});
    quest->InitalizeQuest(Record<QuestStageModel>(R"({"QuestId": 7, "StageType": 1, "FloorCount": 1, "ClearAction": 6,
        "ClearActionDetail": {"EnemyWaves": [{"EnemyGroupNos": [1], "Time": 60}], "FailBrokenCount": 1}})"),
                          Record<QuestCurrentFloorModel>(floor), nullptr, nullptr);
    // The quest manager makes this controller itself from the stage's clear action. The fixture's
    // own defence and its Defend helper are not used here.
    const Ptr<DefenseQuestController> own = quest->GetDefenseQuestController();
    ASSERT_TRUE(own);
    // Set up after the quest has its defence, from the quest manager's own stage and floor.
    events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
    RunFrames(2);
    own->Start();
    hud = SceneObject::Create("Hud")->AddComponent<UIDefenseQuest>();
    own->SetUIDefenseQuest(hud);
    ASSERT_TRUE(RunUntil([own] { return own->IsWaveTimeCountEnable(); }, 10));
    EXPECT_TRUE(events->IsExistQuestEvents());
    enemies->onDeadEnemyGroup(GroupState(1));
    // The only group of the only wave has died, which wins the defence. The event is gone within
    // the same call, without a frame in between.
    EXPECT_FALSE(events->IsExistQuestEvents());
}

} // namespace
} // namespace Velk
