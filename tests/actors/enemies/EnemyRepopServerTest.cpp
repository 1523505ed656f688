/*
 * Enters a free-walk quest on the development server and builds the quest, event and enemy
 * managers from its answer, then checks how an annihilated enemy group comes back. The tests kill
 * enemies through their slots, by announcing the death and then ending the death motion, and run
 * frames with the network going until the group has returned or enough time has passed. What they
 * compare is the group's flags, the requests the server received, and clock times taken at the
 * last release or at the merge point's end.
 */
#include "actors/character/Character.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/damage/Dead.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "support/game/SampleMap.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

#include "EnemyLifeRecorder.h"

namespace Velk {
namespace {

using namespace Testing;

/// The development server's free-walk field: group 1 has five enemies and comes again 30 s after its last one went.
constexpr int FREE_WALK_QUEST = 100300001;

/// The free-walk field as the server enters it, played on virtual time with plain bodies for its enemies.
class EnemyRepopServerTest : public NetworkTest {
public:
    // A failed ASSERT in here ends the setup, and GoogleTest then skips the test body, so the
    // tests can use the manager without checking it.
    void SetUp() override {
        // A new player whose free walks are released.
        server.GiveFlags(Register(), {Velk::UserFlagType::FreeWalkQuest});
        // Has to be in place before the first population below, which builds its enemies through
        // it. The future already holds its value, so no body waits for assets.
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
            return Future<Handle<Character>>::FromValue(EnemyLifeRecorder::PlainBody());
        };
        const auto enter = Make<QuestEnterApi>();
        enter->Param->QuestId = FREE_WALK_QUEST;
        const Ptr<QuestEnterResponse> entered = Await(network->Request(enter, true));
        ASSERT_TRUE(entered);

        const Handle<SceneObject> root = SceneObject::Create("Play");
        // The map comes before the managers, because the quest's timers run only once a map is up.
        ASSERT_TRUE(StartSampleMap(MapType::Field, root)->Initialized());
        root->AddComponent<QuestManager>()->InitalizeQuest(entered->QuestStage, entered->QuestCurrentFloor,
                                                           entered->QuestProgress, entered->QuestOtherData);
        root->AddComponent<QuestEventManager>()->SetupQuestEvent(entered->QuestStage, entered->QuestCurrentFloor);
        manager = root->AddComponent<EnemyManager>();
        const auto& groups = entered->QuestCurrentFloor->MapEnemyGroups;
        // The groups are copied from the server's answer, and the population starts only after the
        // manager has been given them.
        manager->StartRoutine(manager->Initialize({groups.begin(), groups.end()}, {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
        // Each release overwrites the time, so after a whole group has died it holds the moment of
        // the last one.
        manager->onReleaseEnemy.Add([this](const Ptr<EnemyPopState>&, const Handle<DeadMountMonsterGimmickObject>&) {
            lastRelease = Clock::Time();
        });
    }

    // Reads the first group only. The set merges equal ids, so a size of five also proves that the
    // five ids differ.
    std::set<int32_t> SlotIds() const {
        std::set<int32_t> ids;
        for (const Ptr<EnemyPopPointState>& point : manager->EnemyGroupStateList().at(0)->PopPointList)
            for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList)
                ids.insert(slot->Id);
        return ids;
    }

    Handle<EnemyManager> manager;
    double lastRelease = 0;
};

TEST_F(EnemyRepopServerTest, AnAnnihilatedGroupComesBackWithTheServersNewEnemiesItsRepopTimeAfterItsLastBody) {
    const Ptr<EnemyGroupState> group = manager->EnemyGroupStateList().at(0);
    ASSERT_EQ(manager->LiveEnemyCount(), 5);
    const std::set<int32_t> before = SlotIds();
    // A copy, so that the loop walks the same slots whatever the releases do to the manager's own
    // list.
    const EnemyManager::PopStates slots = manager->EnemyList();
    for (const Ptr<EnemyPopState>& slot : slots) {
        // The local handle keeps the body in reach for the second step, even if the slot lets go
        // of it on the way.
        const Handle<Character> body = slot->Enemy;
        body->onDied();
        body->GetDead()->InvokeOnEndMotion(body);
    }
    // No frame has run since the last kill, so both flags must be set by the releases themselves.
    ASSERT_TRUE(group->IsAnnihilate);
    ASSERT_TRUE(group->IsWaitRepop());

    // The 40 s leave 10 s beyond the re-spawn time for the request and the new bodies.
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !group->IsAnnihilate && manager->LiveEnemyCount() == 5; }, 40));
    // Anything from 29.95 s passes; the margin allows for the clock moving in frame steps.
    EXPECT_GE(Clock::Time() - lastRelease, 30 - 0.05) << "no earlier than its re-spawn time";
    const auto asked = server.Requests("/api/free-walk-quest/repop-enemy-groups");
    ASSERT_EQ(asked.size(), 1u);
    const std::set<int32_t> after = SlotIds();
    EXPECT_EQ(after.size(), 5u);
    for (const int32_t id : after)
        EXPECT_FALSE(before.contains(id)) << "the server gave new enemy ids, " << id;
    for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
        EXPECT_FALSE(slot->IsDead);
        EXPECT_EQ(slot->EnemyUnitModel()->DefeatDropItems.size(),
                  static_cast<std::size_t>(slot->EnemyUnitModel()->PopCount))
            << "with its new drops";
    }
}

// A re-spawn request that fails leaves the group annihilated, and nothing asks again.
TEST_F(EnemyRepopServerTest, ARepopThatTheServerRefusesLeavesTheGroupAnnihilated) {
    // Set before the enemies die, so that the group's first request already meets the error.
    server->Misbehave("/api/free-walk-quest/repop-enemy-groups",
                      Fault::Error(DevServer::ErrorType::Notification, "The field is closed."), 10);
    const Ptr<EnemyGroupState> group = manager->EnemyGroupStateList().at(0);
    for (const Ptr<EnemyPopState>& slot : EnemyManager::PopStates(manager->EnemyList())) {
        const Handle<Character> body = slot->Enemy;
        body->onDied();
        body->GetDead()->InvokeOnEndMotion(body);
    }
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !shell->alerts.empty(); }, 40)) << "the notice";
    // With the timer no longer waiting, nothing is left that would send the request again.
    EXPECT_FALSE(group->IsWaitRepop());
    const NetworkAlert notice = TakeAlert();
    // Answers the notice by its button if it has one, otherwise by its cancel handler.
    notice.onButton ? notice.onButton() : notice.onCancel();
    // Expected to run its full 40 s, longer than one 30 s re-spawn, so a second timer would show.
    // The refused request is itself counted, hence more than one.
    EXPECT_FALSE(RunUntilWithNetwork([&] { return server.Requests("repop-enemy-groups").size() > 1; }, 40));
    EXPECT_TRUE(group->IsAnnihilate);
    EXPECT_EQ(manager->LiveEnemyCount(), 0);
}

// A defeated mount monster of the group leaves a merge point, which holds the re-spawn back: the group's timer starts
// only once the point's performance has ended, and the group comes back its re-spawn time after that.
TEST_F(EnemyRepopServerTest, AMergePointLeftByTheGroupHoldsItsRepopUntilThePointHasGone) {
    const Ptr<EnemyGroupState> group = manager->EnemyGroupStateList().at(0);
    const EnemyManager::PopStates slots = manager->EnemyList();
    // The first enemy is a mount monster whose merge will succeed; the map's gimmicks make its merge point as it is
    // released.
    slots.at(0)->MergeState = MergeStateType::Success;
    Handle<DeadMountMonsterGimmickObject> mergePoint;
    // Every slot's release comes through here, so the check keeps the other four from overwriting
    // the handle.
    manager->onReleaseEnemy.Add([&](const Ptr<EnemyPopState>& slot, const Handle<DeadMountMonsterGimmickObject>& made) {
        if (slot == slots.at(0))
            mergePoint = made;
    });
    for (const Ptr<EnemyPopState>& slot : slots) {
        const Handle<Character> body = slot->Enemy;
        body->onDied();
        body->GetDead()->InvokeOnEndMotion(body);
    }
    ASSERT_TRUE(group->IsAnnihilate);
    ASSERT_TRUE(mergePoint) << "the map's gimmicks made it";
    RunFrames(2);
    EXPECT_TRUE(group->IsWaitMergeGimmick);
    EXPECT_FALSE(group->IsWaitRepop()) << "no timer while the merge point is there";
    // 45 s is well past the 30 s re-spawn time, so a timer that had started at the deaths would
    // have sent its request by now.
    EXPECT_FALSE(RunUntilWithNetwork([&] { return !server.Requests("repop-enemy-groups").empty(); }, 45));

    // The player lets the monster go: the point's monster fades away, and only its end starts the group's timer.
    bool gone = false;
    // Added before the cancel, so that the end cannot pass unheard.
    mergePoint->onFinished.Add([&gone] { gone = true; });
    mergePoint->RunMergeCancelByOutside();
    RunFrames(2);
    EXPECT_TRUE(group->IsWaitMergeGimmick) << "still waiting while the monster fades";
    ASSERT_TRUE(RunUntilWithNetwork([&] { return gone; }, 10));
    // The group's 30 s are measured from here and not from the deaths, which lie more than 45 s
    // back.
    const double merged = Clock::Time();
    EXPECT_FALSE(group->IsWaitMergeGimmick);
    EXPECT_TRUE(group->IsWaitRepop());
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !group->IsAnnihilate && manager->LiveEnemyCount() == 5; }, 40));
    EXPECT_GE(Clock::Time() - merged, 30 - 0.05) << "its re-spawn time after the merge point went";
    // Counts the whole test, so it also shows that the long wait before the cancel sent nothing.
    EXPECT_EQ(server.Requests("/api/free-walk-quest/repop-enemy-groups").size(), 1u);
}

} // namespace
} // namespace Velk
