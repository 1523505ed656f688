/*
 * Follows enemies from their pop to their release and compares the manager's events, as strings in
 * the order raised, with what each kind of ending should give. A test first describes its groups
 * with the JSON helpers and populates the manager, then ends a life by a death or an escape. A
 * death has two steps: Kill raises the events of the moment the HP is gone, and EndDeathMotion
 * raises the defeat and the release. Drops and counters belong to the unit, so slots of one unit
 * share them.
 */
#include "actors/character/Character.h"
#include "actors/character/InvincibleModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

#include "EnemyLifeRecorder.h"

namespace Velk {
namespace {

using namespace Testing;

/// A free-walk field on the virtual clock, with the quest's timers running. Every event of the manager is written
/// down in the order it is raised.
class EnemyLifeEventsTest : public testing::Test, public EnemyLifeRecorder {
public:
    // The map, the quest and its events are set up before the manager is added, and Listen comes
    // last because it needs the manager to exist. The build source set here gives plain bodies;
    // BreakableBodies swaps it for one that can break.
    void SetUp() override {
        EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>&) {
            ++builds;
            return Future<Handle<Character>>::FromValue(PlainBody());
        };
        // Enemy 7 is a field monster, enemy 8 a mount monster, enemy 9 a threat.
        Database::I().UpdateEnemyActionDataSet(
            Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7, "MonsterType": 0},
            {"EnemyId": 8, "MonsterType": 1}, {"EnemyId": 9, "MonsterType": 0, "Impression": 11}]})"));
        const Handle<SceneObject> root = SceneObject::Create("Play");
        ASSERT_TRUE(StartSampleMap(MapType::Field, root)->Initialized());
        const auto stage = Record<QuestStageModel>(R"({"QuestType": 3, "StageType": 1, "FreeWalkQuestStage": {}})");
        root->AddComponent<QuestManager>()->InitalizeQuest(stage, nullptr, nullptr, nullptr);
        root->AddComponent<QuestEventManager>()->SetupQuestEvent(stage, Record<QuestCurrentFloorModel>());
        manager = root->AddComponent<EnemyManager>();
        Listen();
    }

    // Each string is one group record, and the order given is the order of the group state list,
    // so the second string is found at index 1.
    void Populate(const std::vector<std::string>& groups) {
        std::vector<Ptr<MapEnemyGroupModel>> records;
        for (const std::string& group : groups)
            records.push_back(Record<MapEnemyGroupModel>(group));
        manager->StartRoutine(manager->Initialize(std::move(records), {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
        // Whatever the pop itself raised is thrown away, so the tests compare only the events they
        // cause.
        events.clear();
    }

    /// Bodies from here on carry their unit's status and parameter and a break gauge.
    void BreakableBodies() {
        // Replaces the source from SetUp, so it has to run before Populate; bodies that are
        // already built keep no gauge.
        EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>& unit) {
            ++builds;
            return Future<Handle<Character>>::FromValue(BreakableBody(unit));
        };
    }

    /// HP gone; the death motion plays on until `EndDeathMotion`.
    static void Kill(const Ptr<EnemyPopState>& slot) { slot->Enemy->onDied(); }
    // The release empties the slot's Enemy, so tests take the body's handle from the slot before
    // they call this.
    static void EndDeathMotion(const Handle<Character>& body) { body->GetDead()->InvokeOnEndMotion(body); }

    int builds = 0;
};

using Events = std::vector<std::string>;

/// One point of one unit: `id` is its map enemy id, its slots take the ids id*10, id*10+1, ...
std::string Point(int32_t id, int32_t popCount, const std::string& extra = {}, int32_t enemyId = 7) {
    // Point(1, 3) gets the ids 10, 11 and 12. More than ten slots would run into the ids of the
    // next point: an eleventh slot of point 1 would be 20, the first of point 2. The extra text is
    // spliced in behind the id list and has to begin with a comma.
    std::string ids;
    for (int32_t i = 0; i < popCount; ++i)
        ids += (i ? "," : "") + std::to_string(id * 10 + i);
    return R"({"No": )" + std::to_string(id) + R"(, "RelativePosition": {"x": 4, "y": 0, "z": 4}, "EnemyUnits": [
        {"MapEnemyId": )" +
           std::to_string(id) + R"(, "EnemyId": )" + std::to_string(enemyId) + R"(, "GroupNo": 1, "PopCount": )" +
           std::to_string(popCount) + R"(, "EnemyUniqueIds": [)" + ids + "]" + extra + "}]}";
}

// The fields are bare JSON members, at least one, without a comma at either end, since the commas
// are written here.
std::string Group(int32_t no, const std::string& fields, const std::string& points) {
    return R"({"No": )" + std::to_string(no) + ", " + fields + R"(, "MapEnemyPopPoints": [)" + points + "]}";
}

// Two entries with different counts, so the number in a drop event tells which entry a death took.
const char* const MONEY_100_THEN_200 =
    R"(, "DefeatDropItems": [{"Contents": [{"Type": 4, "Id": 1, "Count": 100}]},
                              {"Contents": [{"Type": 4, "Id": 1, "Count": 200}]}])";

// The drop belongs to the moment of death, while the defeat, the emptied slot and the return to
// the pool wait for the motion to end. That gap is why IsDead is already true while IsDefeat is
// still false.
TEST_F(EnemyLifeEventsTest, ADeathDropsAndAnnihilatesAtOnceAndReleasesWhenItsMotionEnds) {
    Populate({Group(1, R"("PopType": 0)", Point(1, 2, MONEY_100_THEN_200))});
    const Ptr<EnemyPopState> first = Slot(10), second = Slot(11);
    const Handle<Character> firstBody = first->Enemy, secondBody = second->Enemy;
    // The pool may already hold bodies after the pop, so the end of the test compares with this
    // count and not with zero.
    const std::size_t pooled = manager->InstancePool()->CacheCount();
    Kill(first);
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100"}));
    EXPECT_TRUE(first->IsDead);
    EXPECT_FALSE(first->IsDefeat);
    EndDeathMotion(firstBody);
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100", "defeat 1", "release 10"}));
    EXPECT_TRUE(first->IsDefeat);
    EXPECT_FALSE(first->Enemy);

    events.clear();
    Kill(second);
    // The second death of the unit takes the second entry, 200. The group counts as gone here,
    // although the body is still playing its motion and has not been released.
    EXPECT_EQ(events, (Events{"hp empty 11", "drop 200", "group gone 1"})) << "the last death annihilates at once";
    EndDeathMotion(secondBody);
    EXPECT_EQ(events, (Events{"hp empty 11", "drop 200", "group gone 1", "defeat 1", "release 11"}));
    EXPECT_EQ(manager->InstancePool()->CacheCount(), pooled + 2) << "both bodies went back to the pool";
}

const char* const BREAK_DROP_7 = R"(, "BreakDropItems": [{"Contents": [{"Type": 6, "Id": 5, "Count": 7}]}])";
// A break time of 1 second lets a broken enemy recover within the 2 seconds the tests wait for it.
const char* const BREAKABLE = R"(, "Hp": 500, "Breakable": true, "BreakHp": 100, "BreakTime": 1)";

// A death while broken takes the break list's entry, in the order of a plain death; the normal deaths count on apart.
TEST_F(EnemyLifeEventsTest, ABrokenDeathTakesTheNextBreakEntryAndTheNormalDeathsKeepTheirOwnCount) {
    BreakableBodies();
    // Slots 10, 11 and 12 belong to one unit and so share its drop lists and defeat counters. The
    // break entry's count of 7 cannot be mistaken for the normal 100 and 200.
    Populate({Group(1, R"("PopType": 0)", Point(1, 3, std::string(MONEY_100_THEN_200) + BREAK_DROP_7 + BREAKABLE))});
    const Ptr<EnemyPopState> broken = Slot(11);
    ASSERT_FALSE(broken->IsBreakDropItem) << "a field monster carries no break drop";
    const Handle<Character> body = broken->Enemy;
    Break(broken);
    Kill(broken);
    EXPECT_EQ(events, (Events{"hp empty 11", "drop 7"}));
    EXPECT_TRUE(broken->IsBreakDefeat);
    EndDeathMotion(body);
    EXPECT_EQ(events, (Events{"hp empty 11", "drop 7", "defeat 1", "release 11"}));

    events.clear();
    Kill(Slot(10));
    Kill(Slot(12));
    // If the broken death had counted among the normal ones, slot 10 would have taken 200 here. No
    // defeat or release follows because the death motions of these two are not ended.
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100", "hp empty 12", "drop 200", "group gone 1"}))
        << "the first normal death still takes the first normal entry";
    EXPECT_EQ(broken->EnemyUnitState->BreakDefeatCount, 1);
    EXPECT_EQ(broken->EnemyUnitState->NormalDefeatCount, 2);
}

// A threat's break-drop slot gives its break item at a break start, without `onDropItem`, and its death while broken
// is a normal death.
TEST_F(EnemyLifeEventsTest, AThreatsBreakDropFallsAtItsBreakStartAndItsBrokenDeathIsANormalOne) {
    BreakableBodies();
    Populate({Group(1, R"("PopType": 0)", Point(1, 1, std::string(MONEY_100_THEN_200) + BREAK_DROP_7 + BREAKABLE, 9))});
    const Ptr<EnemyPopState> threat = Slot(10);
    ASSERT_TRUE(threat->IsBreakDropItem) << "one break entry, one slot";
    const Handle<Character> body = threat->Enemy;
    // The item need not fall at the first break start, so the loop breaks the enemy until the
    // counter moves or the limit is reached. Each round waits for the gauge to recover, so that
    // the next one is a new break start and not a hit on an enemy that is already broken.
    for (int i = 0; i < EnemyPopState::BREAK_DROP_COUNT_MAX && threat->EnemyUnitState->BreakDropCount == 0; ++i) {
        Break(threat);
        ASSERT_TRUE(RunUntil([&] { return !body->Optional().Break.Module()->IsBreaking(); }, 2));
    }
    EXPECT_EQ(threat->EnemyUnitState->BreakDropCount, 1) << "within three break starts";
    EXPECT_TRUE(events.empty()) << "a break drop raises no drop event";
    // Broken once more so that the death falls inside a break. It still takes the normal entry of
    // 100 and raises the normal counter to 1, while the break counter stays at 0.
    Break(threat);
    Kill(threat);
    EXPECT_FALSE(threat->IsBreakDefeat);
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100", "group gone 1"}));
    EXPECT_EQ(threat->EnemyUnitState->NormalDefeatCount, 1);
    EXPECT_EQ(threat->EnemyUnitState->BreakDefeatCount, 0);
    // Ends the death motion so that the body is released before the test is over; nothing is
    // checked after it.
    EndDeathMotion(body);
}

TEST_F(EnemyLifeEventsTest, AnEscapeDropsNothingAndLeavesAfterItsEffect) {
    Populate({Group(1, R"("PopType": 0)", Point(1, 1, MONEY_100_THEN_200))});
    const Ptr<EnemyPopState> slot = Slot(10);
    const Handle<Character> body = slot->Enemy;
    body->AttachInvincibleModule(Make<InvincibleModule>());
    // Stays empty if no release is raised, so the last check can tell a release without
    // invincibility from no release at all.
    std::optional<bool> invincibleAtRelease;
    manager->onReleaseEnemy.Add([&](const Ptr<EnemyPopState>&, const Handle<DeadMountMonsterGimmickObject>&) {
        invincibleAtRelease = body->IsInvincible();
    });
    slot->OnEscapeEnemy(false);
    // The unit has drop entries, yet no drop event appears. The group counts as gone as soon as
    // the escape begins, ahead of the release.
    EXPECT_EQ(events, (Events{"escape 10", "group gone 1"}));
    EXPECT_EQ(slot->EnemyUnitState->NormalDefeatCount, 0) << "an escape is no defeat";
    EXPECT_TRUE(body->IsInvincible()) << "while its escape effect plays";
    // Stops 0.1 seconds short of the effect's end; the 0.2 seconds run further down then pass it
    // by 0.1.
    RunSeconds(EnemyManager::VANISH_EFFECT_TIME - 0.1);
    EXPECT_EQ(events.size(), 2u) << "the escape effect still plays";
    EXPECT_TRUE(body->IsInvincible());
    RunSeconds(0.2);
    EXPECT_EQ(events, (Events{"escape 10", "group gone 1", "release 10"}));
    EXPECT_EQ(invincibleAtRelease, std::optional<bool>(false)) << "no longer invincible as it is released";
}

// Coins fall and an escape shows where the enemy stands, even while a point of its model stands in for it elsewhere
// as a target.
TEST_F(EnemyLifeEventsTest, DropsAndEscapesShowWhereTheEnemyStandsNotAtItsStandIn) {
    LoadPlainEffects({"ef_map_coin", "ef_map_coin_02", "ef_system_enemy_pop"}, 5);
    SceneObject::Create("InGame")->AddComponent<InGameManager>();
    BreakableBodies();
    const std::string breakMoney = R"(, "BreakDropItems": [{"Contents": [{"Type": 4, "Id": 1, "Count": 7}]}])";
    Populate({Group(1, R"("PopType": 0)", Point(1, 1, std::string(MONEY_100_THEN_200) + breakMoney + BREAKABLE, 9)),
              Group(2, R"("PopType": 0)", Point(2, 1))});
    const Ptr<EnemyPopState> threat = Slot(10), runner = Slot(20);
    ASSERT_TRUE(threat->IsBreakDropItem);
    const Handle<Character> body = threat->Enemy;
    StandIn(*body, {40, 3, -30});
    StandIn(*runner->Enemy, {-40, 3, 30});
    // Looks at all the effects playing at that moment, so the expected number grows by one with
    // each step: 1 for the break drop, 2 after the death's coins and 3 once the escape shows. The
    // height is left out of the comparison.
    const auto shownAtBodies = [&](std::size_t count) {
        const std::vector<Vector3> at = PlayingEffectPositions();
        EXPECT_EQ(at.size(), count);
        for (const Vector3& p : at) {
            EXPECT_NEAR(p.x, 4, 1e-4);
            EXPECT_NEAR(p.z, 4, 1e-4);
        }
    };
    for (int i = 0; i < EnemyPopState::BREAK_DROP_COUNT_MAX && threat->EnemyUnitState->BreakDropCount == 0; ++i) {
        Break(threat);
        ASSERT_TRUE(RunUntil([&] { return !body->Optional().Break.Module()->IsBreaking(); }, 2));
    }
    ASSERT_EQ(threat->EnemyUnitState->BreakDropCount, 1);
    shownAtBodies(1);
    Kill(threat);
    shownAtBodies(2);
    runner->OnEscapeEnemy(false);
    shownAtBodies(3);
    // Lets the escape effect run out and ends the threat's death motion, so that both lives are
    // finished before the scene goes.
    RunSeconds(EnemyManager::VANISH_EFFECT_TIME + 0.1);
    EndDeathMotion(body);
}

// The boss goes through the same events as a plain death, with its own release event between the
// defeat and the general one. Only the fate of the body differs: the handle stays valid, its
// object stays active and the pool does not grow.
TEST_F(EnemyLifeEventsTest, ADefeatedBossThatDoesNotVanishKeepsItsBodyOnTheMap) {
    Populate({Group(1, R"("PopType": 0, "Behavior": 102)", Point(1, 1, MONEY_100_THEN_200))});
    const Ptr<EnemyPopState> boss = Slot(10);
    ASSERT_TRUE(boss->IsBoss);
    const Handle<Character> body = boss->Enemy;
    const std::size_t pooled = manager->InstancePool()->CacheCount();
    Kill(boss);
    EndDeathMotion(body);
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100", "group gone 1", "defeat 1", "boss release", "release 10"}));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->GetSceneObject()->IsActiveSelf()) << "the body stays where it fell";
    EXPECT_EQ(manager->InstancePool()->CacheCount(), pooled) << "not pooled";
}

// The single pairing entry has already marked the slot as a success at the pop. The death then
// stores that entry on the slot and counts it on the unit, without a second drop event beside the
// 100 of the normal list.
TEST_F(EnemyLifeEventsTest, AMountMonsterThatPairsTakesItsPairingDropAsItDies) {
    Populate({Group(1, R"("PopType": 0)",
                    Point(1, 1,
                          std::string(MONEY_100_THEN_200) +
                              R"(, "PairingDropItems": [{"Contents": [{"Type": 6, "Id": 3, "Count": 1}]}])",
                          8))});
    const Ptr<EnemyPopState> monster = Slot(10);
    ASSERT_EQ(monster->MergeState, MergeStateType::Success) << "one pairing drop, one slot";
    const Handle<Character> body = monster->Enemy;
    Kill(monster);
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100", "group gone 1"}));
    // Has to stop the test on failure, because the next line reads through the pointer.
    ASSERT_TRUE(monster->MergeDropItem);
    EXPECT_EQ(monster->MergeDropItem->MapEnemyId, 1);
    EXPECT_EQ(monster->EnemyUnitState->MergeDropCount, 1);
    EndDeathMotion(body);
    EXPECT_EQ(events, (Events{"hp empty 10", "drop 100", "group gone 1", "defeat 1", "release 10"}));
}

TEST_F(EnemyLifeEventsTest, AGroupWaitingForAnotherAppearsItsPopTimeAfterTheOtherIsGone) {
    Populate({Group(1, R"("PopType": 0)", Point(1, 1)),
              Group(2, R"("PopType": 1, "PopTriggerNo": 1, "PopTime": 3)", Point(2, 2))});
    const Ptr<EnemyGroupState> waiting = manager->EnemyGroupStateList().at(1);
    ASSERT_FALSE(waiting->IsPop);
    // The death motion of this body is never ended, so the waiting group's 3 seconds run from the
    // death that emptied the first group and not from a release.
    Kill(Slot(10));
    RunSeconds(2.8);
    EXPECT_FALSE(waiting->IsPop) << "not before its pop time";
    EXPECT_FALSE(Slot(20)->Enemy);
    // Brings the time since the death to 3.3 seconds, past the pop time of 3. The bodies may
    // arrive some frames after the group is marked as popped, so they are waited for separately.
    RunSeconds(0.5);
    EXPECT_TRUE(waiting->IsPop);
    ASSERT_TRUE(RunUntil([this] { return Slot(20)->Enemy && Slot(21)->Enemy; }));
}

// Ten seconds pass between the death and the end of its motion. A wait counted from the death
// would be over 30 seconds after it, but the check after a further 29.8 seconds, 39.8 after the
// death, still finds the group waiting.
TEST_F(EnemyLifeEventsTest, AFreeWalkGroupWaitsItsRepopTimeFromTheReleaseOfItsLastBody) {
    Populate({Group(1, R"("PopType": 0, "RepopTime": 30)", Point(1, 1))});
    const Ptr<EnemyGroupState> group = manager->EnemyGroupStateList().at(0);
    const Handle<Character> body = Slot(10)->Enemy;
    Kill(Slot(10));
    ASSERT_TRUE(group->IsAnnihilate);
    RunSeconds(10);
    EXPECT_TRUE(group->IsWaitRepop()) << "waits for its last body";
    EndDeathMotion(body);
    // Read straight after the motion ends, since the release happens within that call.
    const double released = Clock::Time();
    RunSeconds(29.8);
    EXPECT_TRUE(group->IsWaitRepop()) << "no earlier than its re-spawn time after the release";
    ASSERT_TRUE(RunUntil([&] { return !group->IsWaitRepop(); }, 2));
    // The 0.05 seconds leave room for time advancing in whole frames.
    EXPECT_GE(Clock::Time() - released, 30 - 0.05);
}

} // namespace
} // namespace Velk
