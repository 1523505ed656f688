/*
 * Covers how the ordinary battle state rises and falls: the order of events in the base class, the
 * scan for enemies fighting the party, the watch over ranked enemies, and the log of boss damage
 * saved on retiring. Tests of the scan place enemies with MonitorRig and step it frame by frame,
 * after which the battle state, the Battle flag or the count of rays shows what the scan did. The
 * base class and the ranked watch are tested on situations made on their own.
 */
#include "combat/boss/NormalBattleSituation.h"

#include "BattleRig.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/DummyDead.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/boss/BossBattleController.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using BattleTests::MonitorRig;
using Situation = BattleSituation::Situation;

// log has to be set before the first change of state, since the steps write through it unchecked.
struct Steps final : BattleSequence {
    std::vector<std::string>* log = nullptr;
    void OnBattleActive() override { log->push_back("step active"); }
    void OnBattleFinish() override { log->push_back("step finish"); }
};

struct Recorded final : BattleSituation {
    Steps steps;
    BattleSequence& GetBattleSequence() override { return steps; }
};

TEST(BattleSituationTest, AChangeRaisesItsEventBeforeTheStepAndTheSameStateNothing) {
    const auto situation = Make<Recorded>();
    std::vector<std::string> log;
    situation->steps.log = &log;
    situation->OnBattleActive.Add([&] { log.push_back("event active"); });
    situation->OnBattleInActive.Add([&] { log.push_back("event inactive"); });
    // A new situation is already InActive, so this first call changes nothing. The second IsActive
    // is dropped the same way, and four calls make two changes with two entries each.
    situation->UpdateSituation(Situation::InActive);
    situation->UpdateSituation(Situation::IsActive);
    situation->UpdateSituation(Situation::IsActive);
    situation->UpdateSituation(Situation::InActive);
    EXPECT_EQ(log, (std::vector<std::string>{"event active", "step active", "event inactive", "step finish"}));
}

TEST(NormalBattleSituationTest, AnEnemyInRangeFightingThePartyRaisesTheBattleUntilFiveSecondsAfterItStops) {
    MonitorRig rig;
    const Handle<Character> enemy = rig.Enemy(10, rig.player);
    rig.Run(0.5);
    EXPECT_EQ(rig.State(), Situation::IsActive);
    EXPECT_TRUE(rig.situation->IsActive(InGameSituation::Battle));

    enemy->GetTargeting()->UnsetTarget();
    rig.Run(0.1);
    EXPECT_EQ(rig.State(), Situation::Annihiation);
    EXPECT_TRUE(rig.situation->IsActive(InGameSituation::Battle)) << "the flag falls only when the timer ends";
    // 0.1 + 4.8 = 4.9 seconds after the target is dropped, just short of the five; the next 0.3
    // bring it to 5.2 and past the end.
    rig.Run(4.8);
    EXPECT_EQ(rig.State(), Situation::Annihiation);
    rig.Run(0.3);
    EXPECT_EQ(rig.State(), Situation::InActive);
    EXPECT_FALSE(rig.situation->IsActive(InGameSituation::Battle));
}

TEST(NormalBattleSituationTest, AnEnemyThatDiesBeforeTheScanInTheSameFrameFightsNoLonger) {
    MonitorRig rig;
    const Handle<Character> enemy = rig.Enemy(10, rig.player);
    enemy->AttachDead(Make<DummyDead>());
    rig.Run(0.5);
    ASSERT_EQ(rig.State(), Situation::IsActive);
    enemy->GetDead()->SetActive(true);
    // Scanned at once, before the distance list sweeps out the dead in the next frame.
    rig.situation->Update();
    EXPECT_EQ(rig.State(), Situation::Annihiation);
}

TEST(NormalBattleSituationTest, AWatchedEnemyInViewGetsASightRayAtMostOnceASecond) {
    // Each frame counts as 1/60 second however fast the machine is, so that Run(10) is ten seconds
    // on the clock too.
    Clock::UseVirtualTime(1.0 / 60);
    MonitorRig rig;
    MonitorRig::SightBlocked();
    // The bosses stand in a row at x -4, -2, 0, 2 and 4 and z 6, with the wall at z -3 between
    // them and the camera at z -8.
    for (int i = 0; i < 5; ++i)
        rig.HiddenBoss({static_cast<float>(i) * 2 - 4, 0, 6});
    rig.Run(0.5);
    // The counter belongs to Physics as a whole, so the test takes the difference over the ten
    // seconds, after half a second for the watch to settle. Five bosses may cause 50 rays at most
    // and must cause 45 at least.
    const std::uint64_t before = Physics::RaycastCount();
    rig.Run(10);
    const std::uint64_t rays = Physics::RaycastCount() - before;
    EXPECT_LE(rays, 5u * 10) << "at most one a second each";
    EXPECT_GE(rays, 5u * 9) << "and still one about every second, since none is made out";
}

TEST(NormalBattleSituationTest, NobodyFightsThePartyFromBeyondItsSearchRangeOrAtAnotherTarget) {
    MonitorRig rig;
    // Has a player's parameter and is in the registry, but not in the player unit set, so an enemy
    // aiming at it is not fighting the party.
    const Handle<Character> stranger = rig.Make("Stranger", {0, 0, 5}, Make<PlayerParameter>());
    // Each enemy misses one condition: 17 is beyond the range of 16, the one at 5 aims at the
    // stranger, and the one at 6 has no target.
    rig.Enemy(17, rig.player);
    rig.Enemy(5, stranger);
    rig.Enemy(6, nullptr);
    rig.Run(0.5);
    EXPECT_EQ(rig.State(), Situation::InActive);
    EXPECT_FALSE(rig.situation->IsActive(InGameSituation::Battle));
}

TEST(NormalBattleSituationTest, TheMonitorRestsOutsideQuestsAndWhileThePartyIsWipedOut) {
    MonitorRig rig;
    rig.Enemy(10, rig.player);
    rig.situation->Activate(InGameSituation::AnnihilationPlayer);
    rig.Run(0.5);
    EXPECT_EQ(rig.State(), Situation::InActive);
    // The wipe-out flag is cleared and the battle switched off together, so the next half second
    // tests the switch alone.
    rig.situation->Deactivate(InGameSituation::AnnihilationPlayer);
    rig.situation->Battle()->SetActive(false);
    rig.Run(0.5);
    EXPECT_EQ(rig.State(), Situation::InActive);
    rig.situation->Battle()->SetActive(true);
    // The same enemy now raises the battle, which shows that it was held back before and not out
    // of reach.
    rig.Run(0.1);
    EXPECT_EQ(rig.State(), Situation::IsActive);
}

TEST(NormalBattleSituationTest, RankedMonitoringWatchesMountMonstersAboveSmallAndDropsThemOnRelease) {
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [
        {"EnemyId": 8, "MonsterType": 1}, {"EnemyId": 9, "MonsterType": 0}]})"));
    const Handle<EnemyManager> enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    const auto situation = Make<NormalBattleSituation>();
    situation->StartMonitorRankedEncount();
    std::vector<Ptr<EnemyPopState>> slots;
    // Returns the unit model, which is what the monitored list holds, and keeps the spawn state in
    // slots, because a release is announced with that state and not with the character.
    const auto make = [&](int64_t enemyId, int size, bool boss) {
        const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
        enemy->InitFields();
        const auto unit = Record<EnemyUnitModel>(R"({"EnemyId": )" + std::to_string(enemyId) + R"(, "EnemySize": )" +
                                                 std::to_string(size) + "}");
        const auto parameter = EnemyParameter::CreateFrom(unit);
        parameter->IsBoss = boss;
        parameter->PopState = Make<EnemyPopState>(Make<EnemyUnitState>(unit, nullptr), 1, nullptr, boss);
        slots.push_back(parameter->PopState);
        enemy->SetParameter(nullptr, parameter, nullptr);
        enemies->onCreateEnemy(enemy);
        return unit;
    };
    const auto ranked = make(8, 2, false);
    make(8, 1, false); // small
    make(9, 3, false); // no mount monster
    make(8, 4, true);  // a boss is announced when its fight starts
    EXPECT_EQ(situation->MonitoredEnemies(), (std::vector{ranked}));

    enemies->onReleaseEnemy(slots.at(0), nullptr);
    EXPECT_TRUE(situation->MonitoredEnemies().empty());
    situation->StopMonitorRankedEncount();
    // Kind 8 at size 5 would be watched if the monitoring still ran.
    make(8, 5, false);
    EXPECT_TRUE(situation->MonitoredEnemies().empty()) << "stopped, it follows no creation";
}

TEST(BossBattleLoggerTest, ARetireSavesEachBossWithItsDamageHealsIncludedAndUnsubscribes) {
    QuestLogSaveData::ResetSaveData();
    MonitorRig rig;
    const Handle<Character> boss = rig.Enemy(30, nullptr);
    // Gives the boss a status built from its unit, with 100 hit points; Enemy() leaves it null,
    // and the log is about hit points.
    boss->SetParameter(CharacterStatus::CreateFrom(*EnemyParameter::Of(*boss)->EnemyUnitModel, *boss),
                       EnemyParameter::Of(*boss), nullptr);
    const Ptr<InGameSituationManager::BossBattleLogger>& logger = rig.situation->BossLogger();
    rig.situation->BossBattle()->OnAddBoss(boss);
    rig.situation->BossBattle()->OnAddBoss(rig.player);
    EXPECT_EQ(logger->LoggedBossCount(), 1U) << "only enemies are logged";

    boss->Status()->SetHp(60);
    // 100 falls to 60 and rises to 70, so the saved damage is 100 - 70 = 30, not the 40 of the
    // first hit.
    boss->Status()->SetHp(70);
    rig.situation->OnQuestRetire();
    // Comes after the retire has saved and unsubscribed, so it must leave no trace: the saved Hp
    // stays 70.
    boss->Status()->SetHp(10);
    const QuestLogSaveData saved = QuestLogSaveData::Load();
    ASSERT_EQ(saved.m_QuestBossLogs.size(), 1U);
    EXPECT_EQ(saved.m_QuestBossLogs[0].UniqueId, boss->UniqueId());
    EXPECT_EQ(saved.m_QuestBossLogs[0].Log.TotalDamage, 30);
    EXPECT_EQ(saved.m_QuestBossLogs[0].Log.Hp, 70);
    EXPECT_EQ(saved.m_QuestBossLogs[0].Log.EnemyId, 7);
    EXPECT_EQ(saved.m_QuestBossLogs[0].Log.BreakCount, 0);
    EXPECT_EQ(logger->LoggedBossCount(), 0U);
}

} // namespace
} // namespace Velk
