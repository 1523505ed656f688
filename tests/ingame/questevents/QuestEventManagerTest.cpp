/*
 * Runs the quest event manager on small floors written as JSON and checks how events start, follow
 * one another, wait and end. Event and Events build the floor's text, and SetUp turns it into
 * records and hands them to the manager, which runs the immediate events inside that call. Waiting
 * events are entered on a later frame, so tests run a frame before they raise what an event
 * listens for. The enemy fixture adds an enemy manager whose releases, drops and group deaths the
 * tests raise by hand. IsExistQuestEvents then tells whether an entered event is still waiting.
 */
#include "ingame/questevents/QuestEventManager.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackCollision.h"
#include "combat/boss/BossBattleController.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestEventParams.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/FlowQuestEvents.h"
#include "ingame/questevents/QuestEventBase.h"
#include "ingame/questevents/WaitEnemyDefeatQuestEvent.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// An event of the floor's data; `param` is the JSON text of its parameter.
std::string Event(int id, QuestEventType type, bool isActive, int next, std::string param = "{}") {
    // The parameter is JSON inside a JSON string, so its quotes must be escaped or they would end
    // the string early. Nothing else is escaped, so the parameter must not contain backslashes or
    // line breaks.
    std::string escaped;
    for (const char c : param)
        escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "{\"QuestEventId\": " + std::to_string(id) +
           ", \"QuestEventType\": " + std::to_string(static_cast<int>(type)) +
           ", \"IsActive\": " + (isActive ? "true" : "false") + ", \"NextQuestEventId\": " + std::to_string(next) +
           ", \"Param\": \"" + escaped + "\"}";
}

// Joins the events into a JSON array; no events give "[]".
std::string Events(const std::vector<std::string>& events) {
    std::string list;
    for (const auto& event : events)
        list += (list.empty() ? "" : ", ") + event;
    return "[" + list + "]";
}

constexpr auto MULTI = QuestEventType::MultiEvent;
constexpr auto WAIT_TIME = QuestEventType::WaitTimeElapse;
constexpr auto WAIT_DEFEAT = QuestEventType::WaitEnemyDefeat;
constexpr auto COLLECT = QuestEventType::WaitCollectItem;
constexpr auto COMPLETE = QuestEventType::QuestComplete;

struct QuestEventManagerTest : testing::Test {
    QuestEventManagerTest() {
        StartSampleMap();
        manager = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
    }

    // With its two arguments this hides gtest's SetUp() and does not override it, so gtest never
    // calls it and a test has to do so itself.
    void SetUp(const std::string& stage, const std::string& floor) {
        manager->SetupQuestEvent(Record<QuestStageModel>(stage), Record<QuestCurrentFloorModel>(floor));
    }
    // By default the floor is 1 of 1 and so also the last one.
    void SetUpEvents(const std::vector<std::string>& events, int floor = 1, int floorCount = 1) {
        SetUp("{\"FloorCount\": " + std::to_string(floorCount) + "}",
              "{\"Floor\": " + std::to_string(floor) + ", \"QuestEventDataSet\": {\"QuestEvents\": " + Events(events) +
                  "}}");
    }

    Handle<QuestEventManager> manager;
};

TEST_F(QuestEventManagerTest, ImmediateChainsRunAtOnceAndWaitingEventsEnterOnTheNextFrame) {
    // 1 -> 2 -> 3 are immediate; 4 waits a second; 5 is the floor's own closing event, never started.
    SetUpEvents({Event(1, MULTI, true, 2), Event(2, MULTI, false, 3), Event(3, MULTI, false, 4),
                 Event(4, WAIT_TIME, false, 0, R"({"Time": 1})"), Event(5, COMPLETE, false, 0)});
    // Events 1 to 3 have already run inside the set-up call, which leaves only event 4.
    EXPECT_FALSE(manager->IsExistQuestEvents()) << "the waiting event is queued, not entered";
    RunFrames(1);
    EXPECT_TRUE(manager->IsExistQuestEvents());
    RunSeconds(1.3);
    EXPECT_FALSE(manager->IsExistQuestEvents());
    // Event 4 names 0 as its successor, which ends the chain; the other successors are on the
    // floor, so none is reserved.
    EXPECT_TRUE(manager->ReservedQuestEventIdList().empty());
}

TEST_F(QuestEventManagerTest, SuccessorsThatTheFloorLacksAreReservedOncePerCompletion) {
    SetUpEvents({Event(1, MULTI, true, 0, R"({"EventIds": [7, 2]})"), Event(2, MULTI, false, 7)});
    // Event 1 leads to 7, which the floor lacks, and to 2, which runs at once and leads to 7
    // again. Both requests are kept, so 7 is listed twice.
    EXPECT_EQ(manager->ReservedQuestEventIdList(), (std::vector<uint64_t>{7, 7}));
    manager->ReleaseQuestEvent();
    EXPECT_TRUE(manager->ReservedQuestEventIdList().empty());
}

TEST_F(QuestEventManagerTest, TheWaitForABossBattleEndsWithTheNextOneThatStarts) {
    // The wait listens to the boss battles of this manager, so it is created before the events are
    // set up.
    const Handle<InGameManager> inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Ptr<BossBattleController> battles = inGame->Situation()->BossBattle();
    SetUpEvents({Event(1, QuestEventType::WaitBattleBossStart, true, 0)});
    // The wait starts to listen when it is entered, so the signal may not be raised before this
    // frame.
    RunFrames(1);
    EXPECT_TRUE(manager->IsExistQuestEvents());
    battles->onStartBossBattle(nullptr);
    EXPECT_FALSE(manager->IsExistQuestEvents());
    // Raised once more to reach any listener that the finished event might have left.
    battles->onStartBossBattle(nullptr);
    EXPECT_FALSE(manager->IsExistQuestEvents()) << "no listener is left behind";
}

TEST_F(QuestEventManagerTest, AChainThatComesBackToARunningEventStops) {
    // The chain runs inside the set-up call, so the expected error has to be announced before it.
    // Event 1 names itself in its EventIds and is therefore still running when it comes up again.
    ExpectError("starts itself again");
    SetUpEvents({Event(1, MULTI, true, 0, R"({"EventIds": [1]})")});
    EXPECT_FALSE(manager->IsExistQuestEvents());
}

TEST_F(QuestEventManagerTest, AnUnknownTypeEndsItsChain) {
    ExpectError("不正なイベントタイプです 99");
    SetUpEvents({Event(1, MULTI, true, 2), Event(2, static_cast<QuestEventType>(99), false, 3),
                 Event(3, WAIT_TIME, false, 0, R"({"Time": 1})")});
    // Had the chain gone on past event 2, event 3 would be entered on this frame and would still
    // be waiting for its second.
    RunFrames(1);
    EXPECT_FALSE(manager->IsExistQuestEvents());
}

TEST_F(QuestEventManagerTest, AParameterThatDoesNotDecodeIsADefaultRecord) {
    ExpectWarning("Failed to deserialize");
    ExpectWarning("does not decode");
    // The parameter breaks off after the colon, so the floor's own JSON is valid and only the
    // inner text fails to decode.
    SetUpEvents({Event(1, WAIT_TIME, true, 0, "{\"Time\": ")});
    // One frame to enter the wait and one for it to end.
    RunFrames(2);
    EXPECT_FALSE(manager->IsExistQuestEvents()) << "a default wait of 0 s ends at once";
}

TEST_F(QuestEventManagerTest, TheClearActionBuildsItsOwnWaitByKindAndFloor) {
    // The pops add up to 1 + 1 + 2 = 4 over three units, so a count of units would give 3 and fail
    // the check below.
    const std::string bossGroup = R"([{"No": 4, "Behavior": 100, "MapEnemyPopPoints": [
        {"EnemyUnits": [{"MapEnemyId": 1, "PopCount": 1}, {"MapEnemyId": 2, "PopCount": 1}, {"MapEnemyId": 3, "PopCount": 2}]}]}])";
    struct Case {
        const char* name;
        QuestClearAction clearAction;
        int floor;
        std::string extraFloor;
        // Empty when no clear action event is to be built.
        std::optional<QuestEventType> expected;
    };
    // The stage has two floors, so floor 2 is the last and floor 1 comes before it.
    const Case cases[] = {
        {"boss on the last floor", QuestClearAction::DefeatBoss, 2, ", \"MapEnemyGroups\": " + bossGroup, WAIT_DEFEAT},
        {"boss before the last floor", QuestClearAction::DefeatBoss, 1, ", \"MapEnemyGroups\": " + bossGroup, {}},
        {"boss without a boss group", QuestClearAction::DefeatBoss, 2, "", {}},
        {"enemies on the last floor", QuestClearAction::DefeatEnemies, 2, "", WAIT_DEFEAT},
        {"enemies before the last floor", QuestClearAction::DefeatEnemies, 1, "", {}},
        {"gathering on any floor", QuestClearAction::GatheringItems, 1, "", COLLECT},
        {"no clear action", QuestClearAction::None, 2, "", {}},
        {"an own closing event",
         QuestClearAction::DefeatBoss,
         2,
         ", \"MapEnemyGroups\": " + bossGroup +
             ", \"QuestEventDataSet\": {\"QuestEvents\": " + Events({Event(9, COMPLETE, false, 0)}) + "}",
         {}},
    };
    for (const Case& each : cases) {
        // The same manager is set up again for each case, so nothing of the last case's clear
        // action may remain.
        SetUp("{\"FloorCount\": 2, \"ClearAction\": " + std::to_string(static_cast<int>(each.clearAction)) + "}",
              "{\"Floor\": " + std::to_string(each.floor) + each.extraFloor + "}");
        const Ptr<QuestEventBase> clearAction = manager->GetClearActionQuest();
        ASSERT_EQ(clearAction != nullptr, each.expected.has_value()) << each.name;
        if (!clearAction)
            continue;
        EXPECT_EQ(clearAction->Model()->QuestEventType, *each.expected) << each.name;
        // None of the floors that get here holds a closing event, so the manager has to supply
        // this successor itself.
        EXPECT_EQ(manager->GetNextQuestEventType(*clearAction), COMPLETE) << each.name;
        if (each.clearAction == QuestClearAction::DefeatBoss) {
            const auto wait = clearAction.As<WaitEnemyDefeatQuestEvent>();
            // The group's own number from the floor data, not its place in the list.
            EXPECT_EQ(wait->Param->GroupId, 4);
            EXPECT_EQ(wait->Param->Count, 4) << "the pops of the boss group summed";
            EXPECT_TRUE(wait->Param->IsWaitMerge);
        }
    }
}

/// The enemy manager with real slots, whose events the test raises itself.
struct QuestEventEnemyTest : QuestEventManagerTest {
    // The pool's build source is replaced before any enemy appears, so each slot gets a bare
    // character from a future that is already complete, and no enemy assets are loaded.
    QuestEventEnemyTest() {
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
            return Future<Handle<Character>>::FromValue(SceneObject::Create("Enemy")->AddComponent<Character>());
        };
        enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    }

    // Takes the groups as a JSON array and runs frames until the enemy manager reports that it is
    // initialized. A failed ASSERT leaves only this method, so the calling test would still go on.
    void Populate(const std::string& groups) {
        std::vector<Ptr<MapEnemyGroupModel>> records;
        const auto floor = Record<QuestCurrentFloorModel>("{\"MapEnemyGroups\": " + groups + "}");
        records.assign(floor->MapEnemyGroups.begin(), floor->MapEnemyGroups.end());
        enemies->StartRoutine(enemies->Initialize(std::move(records), {}, true, true));
        enemies->StartRoutine(enemies->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return enemies->IsInitalized; }));
    }

    /// Raises the release of the first live slot of that map enemy.
    void Release(int mapEnemyId, bool isDead = true) {
        for (const Ptr<EnemyPopState>& slot : enemies->EnemyList()) {
            if (slot->EnemyUnitModel()->MapEnemyId == mapEnemyId && !slot->IsDead) {
                // The flag is set before the event is raised, because listeners read it to tell a
                // death from a mere release. With isDead false the slot stays live, and a later
                // call can pick it again.
                slot->IsDead = isDead;
                enemies->onReleaseEnemy(slot, nullptr);
                return;
            }
        }
        ADD_FAILURE() << "no live slot of " << mapEnemyId;
    }

    Handle<EnemyManager> enemies;
};

TEST_F(QuestEventEnemyTest, AGroupWaitCountsOnlyTheDeathsOfItsGroupAndItsEnemy) {
    Populate(R"([{"No": 1, "MapEnemyPopPoints": [{"EnemyUnits": [
                    {"MapEnemyId": 11, "EnemyId": 77, "GroupNo": 1, "PopCount": 3, "EnemyUniqueIds": [1, 2, 3]},
                    {"MapEnemyId": 12, "EnemyId": 78, "GroupNo": 1, "PopCount": 1, "EnemyUniqueIds": [4]}]}]},
                 {"No": 2, "MapEnemyPopPoints": [{"EnemyUnits": [
                    {"MapEnemyId": 21, "EnemyId": 77, "GroupNo": 2, "PopCount": 1, "EnemyUniqueIds": [5]}]}]}])");
    // Two deaths of enemy 77 in group 1 are wanted. Map enemy 11 is the one that fits both, and
    // its three slots are enough for the two deaths below.
    SetUpEvents({Event(1, WAIT_DEFEAT, true, 0, R"({"GroupId": 1, "Count": 2, "EnemyIds": [77]})")});
    RunFrames(1);
    ASSERT_TRUE(manager->IsExistQuestEvents());

    // Map enemy 12 is in the right group but is enemy 78; map enemy 21 is enemy 77 but stands in
    // group 2.
    Release(12);
    Release(21);
    Release(11, false);
    EXPECT_TRUE(manager->IsExistQuestEvents()) << "another enemy, another group, and a release that is no death";
    // The first death that counts, so the wait stands at 1 of 2.
    Release(11);
    EXPECT_TRUE(manager->IsExistQuestEvents());
    Release(11);
    EXPECT_FALSE(manager->IsExistQuestEvents());
}

TEST_F(QuestEventEnemyTest, AGroupThatHasNotAppearedYetIsWaitedFor) {
    // The enemy manager is initialized without groups, so a wait that took a missing group for a
    // defeated one would end at once.
    Populate("[]");
    SetUpEvents({Event(1, WAIT_DEFEAT, true, 0, R"({"GroupId": 3, "Count": 1})")});
    RunFrames(1);
    EXPECT_TRUE(manager->IsExistQuestEvents()) << "a group that has not appeared yet is waited for";
}

TEST_F(QuestEventEnemyTest, ACollectionCompletesWhenTheDropsAddUp) {
    SetUpEvents({Event(1, COLLECT, true, 0, R"({"Items": [{"Type": 10, "Id": 1, "Count": 3}]})")});
    RunFrames(1);
    const auto drop = [&](int type, int id, int count) {
        enemies->onDropItem({GeneralItemModel::Create(static_cast<GeneralItemType>(type), id, count)});
    };
    // The first drop has the right type but another id, the second the right id but another type,
    // so neither of their fives counts. The next two add up to 2 + 1 = 3 and end the wait.
    drop(10, 2, 5);
    drop(4, 1, 5);
    drop(10, 1, 2);
    EXPECT_TRUE(manager->IsExistQuestEvents());
    drop(10, 1, 1);
    EXPECT_FALSE(manager->IsExistQuestEvents());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(QuestEventEnemyTest, APopAndDefeatWaitEndsOnlyWithTheDeathOfItsOwnGroup) {
    Populate(R"([{"No": 1, "MapEnemyPopPoints": [{"EnemyUnits": [{"MapEnemyId": 11, "GroupNo": 1, "PopCount": 1,
                   "EnemyUniqueIds": [1]}]}]},
                 {"No": 3, "PopType": 2, "MapEnemyPopPoints": [{"EnemyUnits": [{"MapEnemyId": 31, "GroupNo": 3,
                   "PopCount": 1, "EnemyUniqueIds": [2]}]}]}])");
    SetUpEvents({Event(1, QuestEventType::WaitEnemyPopDefeat, true, 0, R"({"EnemyGroupId": 3})")});
    // Entering may take more than one frame, so this runs until the event is there and does not
    // count frames.
    ASSERT_TRUE(RunUntil([&] { return manager->IsExistQuestEvents(); }));
    RunSeconds(1);
    Ptr<EnemyGroupState> own;
    Ptr<EnemyGroupState> other;
    // The conditional picks which of the two variables is assigned: group 3 goes to own, the
    // remaining group to other.
    for (const auto& group : enemies->EnemyGroupStateList())
        (group->EnemyGroupModel->No == 3 ? own : other) = group;
    ASSERT_TRUE(own && other);
    // The foreign group dies first, so a wait that ended with any group's death would fail here.
    enemies->onDeadEnemyGroup(other);
    EXPECT_TRUE(manager->IsExistQuestEvents());
    enemies->onDeadEnemyGroup(own);
    EXPECT_FALSE(manager->IsExistQuestEvents());
}

// The fixture creates no player, so the time-out of 10 s is what ends the wait. The checks stand
// on both sides of it, at 9.7 s and at about 10.3 s.
TEST_F(QuestEventManagerTest, APlayerHpWaitEndsWithItsTimeOut) {
    SetUpEvents({Event(1, QuestEventType::WaitBelowPlayerHp, true, 0, R"({"BelowHpRate": 30, "TimeOutTime": 10})")});
    RunSeconds(9.7);
    EXPECT_TRUE(manager->IsExistQuestEvents());
    RunSeconds(0.6);
    EXPECT_FALSE(manager->IsExistQuestEvents());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(QuestEventManagerTest, EventVolumesAreSpheresForRoundKindsAndBoxesOtherwiseOnThePlayersLayer) {
    // The cache of attack colliders has to be in the scene before a volume is asked for.
    SceneObject::Create("Attacks")->AddComponent<AttackColliderCache>();
    struct Case {
        GimmickCollisionType type;
        bool isSphere;
    };
    const Case cases[] = {{GimmickCollisionType::Sphere, true},
                          {GimmickCollisionType::ShineCylinder, true},
                          {GimmickCollisionType::Box, false},
                          {GimmickCollisionType::ShineWall, false}};
    for (const Case& each : cases) {
        // Starts as the opposite of the expected answer, so a call that never writes to it fails
        // the check.
        bool isSphere = !each.isSphere;
        const Handle<AttackCollider> volume =
            QuestEventBase::GetEventCollider(each.type, {0, 1, 0}, {3, 2, 4}, {10, 0, 5}, {0, 90, 0}, isSphere);
        ASSERT_TRUE(volume);
        EXPECT_EQ(isSphere, each.isSphere);
        // A mask with the bit of layer 8 alone: the volume looks for objects on that layer while
        // its own object stays on layer 0.
        EXPECT_EQ(volume->LayerMask(), 1 << 8);
        EXPECT_EQ(volume->GetSceneObject()->Layer(), 0);
        // The {0, 1, 0} passed to the call does not show up here; the object stands exactly at
        // {10, 0, 5}.
        EXPECT_EQ(volume->GetTransform()->Position(), Vector3(10, 0, 5));
        if (each.isSphere) {
            ASSERT_TRUE(volume->GetCollider<SphereCollider>());
            // The radius is the size's first number, 3, taken whole and not halved; the 2 and the
            // 4 play no part.
            EXPECT_EQ(volume->GetCollider<SphereCollider>()->Radius(), 3);
        } else {
            ASSERT_TRUE(volume->GetCollider<BoxCollider>());
            EXPECT_EQ(volume->GetCollider<BoxCollider>()->Size(), Vector3(3, 2, 4));
        }
        // The flag goes back with the volume, so it must be the one that the call above filled in
        // for this volume.
        QuestEventBase::ReturnEventCollider(volume, isSphere);
    }
}

} // namespace
} // namespace Velk
