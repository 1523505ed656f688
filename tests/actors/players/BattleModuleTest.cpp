/*
 * Runs the battle check of a controlled player against enemies at chosen distances and reads back
 * the battle state, the boss list and the events. BattleRig builds the registry, the player and
 * its module, and its Enemy adds opponents that already target the player, so distance is the only
 * thing left to vary. Most tests place enemies, run half a second so that the distance cache and
 * the module's check have both had their turn, and then look at the results. The cache is reached
 * through its current instance, which the tests share with the module under test.
 */
#include "actors/players/BattleModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Dead.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParameter.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

/// A controlled player at the origin with its battle module, and the character registry with its distance cache.
struct BattleRig {
    // The registry has to exist first, because Make enters each character into it. The start
    // counter is hooked up before any enemy exists, so it misses no battle. The callback holds
    // this, so the rig must stay where it was built.
    BattleRig() {
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = Make("Player", Vector3::Zero(), Velk::Make<PlayerParameter>());
        battle = Velk::Make<BattleModule>();
        player->AttachModule(battle);
        registry->PlayerUnitSet()->AddUnit(Velk::Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        battle->onBattleStart.Add([this] { ++starts; });
    }
    Handle<Character> Make(const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter) {
        return RegisteredCharacter(*registry, name, position, parameter);
    }
    // Places the enemy on the x axis, so its distance from the player at the origin is exactly the
    // argument. A test that wants an enemy without a target has to unset it afterwards.
    Handle<Character> Enemy(float distance, bool boss = false) {
        const Ptr<EnemyParameter> parameter = EnemyParameter::CreateFrom(Ptr<EnemyUnitModel>());
        parameter->IsBoss = boss;
        const Handle<Character> enemy = Make(boss ? "Boss" : "Enemy", {distance, 0, 0}, parameter);
        enemy->AttachDead(Velk::Make<Dead>());
        enemy->GetTargeting()->SetTarget(Handle<ITargetable>(player));
        return enemy;
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    Ptr<BattleModule> battle;
    int starts = 0;
};

TEST(BattleModuleTest, AnEnemyWithin100UnitsTargetingTheControlledUnitStartsABattle) {
    BattleRig rig;
    rig.Enemy(99);
    RunSeconds(0.5);
    ASSERT_EQ(EnemyDistanceCache::Current()->EnemyDistanceList().size(), 1U);
    EXPECT_TRUE(rig.battle->IsBattle());
    EXPECT_EQ(rig.starts, 1);
}

TEST(BattleModuleTest, OneAt101UnitsDoesNot) {
    BattleRig rig;
    rig.Enemy(101);
    RunSeconds(0.5);
    // The enemy is in the cache although it is out of reach, so the missing battle comes from the
    // distance and not from an empty list.
    ASSERT_EQ(EnemyDistanceCache::Current()->EnemyDistanceList().size(), 1U);
    EXPECT_FALSE(rig.battle->IsBattle());
}

TEST(BattleModuleTest, TheDistanceCacheListsTheNearestFirstAndDropsTheDeadBetweenRefreshes) {
    BattleRig rig;
    const auto far = rig.Enemy(40);
    const auto near = rig.Enemy(10);
    RunSeconds(0.5);
    const auto& list = EnemyDistanceCache::Current()->EnemyDistanceList();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list.front()->enemy, near);
    // The cache holds squared distances: 10 units are stored as 100.
    EXPECT_FLOAT_EQ(list.front()->sqrDist, 100);
    // The reference to the list is kept across the change, so the next size shows the same list
    // shrinking.
    far->GetSceneObject()->SetActive(false);
    RunFrames();
    EXPECT_EQ(list.size(), 1U) << "swept in the same frame";
}

// Each road is a way to leave the fight or to stay in it, with whether the enemy remains listed
// afterwards. Stopping alone keeps it, while deactivating a stopped enemy still drops it.
TEST(BattleModuleTest, TheSweepDropsAnEnemyThatIsNoLongerLivingAndActiveAndKeepsOneOnlyStopped) {
    const struct {
        const char* road;
        std::function<void(Character&)> change;
        bool listed;
    } roads[] = {
        {"killed", [](Character& enemy) { enemy.Kill(); }, false},
        {"deactivated", [](Character& enemy) { enemy.GetSceneObject()->SetActive(false); }, false},
        {"destroyed", [](Character& enemy) { DestroyImmediately(enemy.GetSceneObject()); }, false},
        {"stopped", [](Character& enemy) { enemy.SetStop(true); }, true},
        {"stopped, then deactivated",
         [](Character& enemy) {
             enemy.SetStop(true);
             enemy.GetSceneObject()->SetActive(false);
         },
         false},
    };
    BattleRig rig;
    std::vector<Handle<Character>> enemies;
    // The bound is inclusive on purpose: five roads give six enemies at 10 to 60 units, and the
    // farthest is never touched, so it can vouch for the order at the end.
    for (std::size_t i = 0; i <= std::size(roads); ++i)
        enemies.push_back(rig.Enemy(10 * static_cast<float>(i + 1)));
    RunSeconds(0.5);
    const auto& list = EnemyDistanceCache::Current()->EnemyDistanceList();
    ASSERT_EQ(list.size(), enemies.size());
    std::size_t listed = list.size();
    for (std::size_t i = 0; i < std::size(roads); ++i) {
        roads[i].change(*enemies[i]);
        // The update is called by hand with no time passing, so each road is judged alone and
        // straight after its change.
        EnemyDistanceCache::Current()->OnUpdate(0);
        // The expected size runs 6, then 5, 4, 3, 3 and 2; the stopped enemy and the untouched one
        // remain.
        listed -= roads[i].listed ? 0 : 1;
        EXPECT_EQ(list.size(), listed) << roads[i].road;
    }
    EXPECT_EQ(list.back()->enemy, enemies.back()) << "the others keep their order";
}

TEST(BattleModuleTest, ABossBehindTheEnemyThatFoundThePlayerStillStartsABossBattle) {
    BattleRig rig;
    rig.Enemy(10);
    rig.Enemy(20);
    // The boss stands third in the distance order, so a search that ended at the first enemy in
    // reach would miss it.
    const auto boss = rig.Enemy(50, true);
    rig.Enemy(70);
    const auto beyond = rig.Enemy(101, true);
    RunSeconds(0.5);
    EXPECT_TRUE(rig.battle->IsBattle());
    EXPECT_EQ(BattleModule::BossCharacterList(), std::vector<Handle<Character>>{boss}) << "not the one beyond reach";
    boss->Kill();
    RunFrames();
    EXPECT_EQ(EnemyDistanceCache::Current()->BossCount(), 1U) << "the one beyond reach is still listed";
}

TEST(BattleModuleTest, TheBossesThatTargetThePlayerWithinReachJoinTheBossBattleNearestFirst) {
    BattleRig rig;
    std::vector<Handle<Character>> begun;
    std::vector<Handle<Character>> found;
    rig.battle->onBeginBossBattle.Add([&begun](const Handle<Character>& boss) { begun.push_back(boss); });
    rig.battle->onFindBoss.Add([&found](const Handle<Character>& boss) { found.push_back(boss); });
    // The nearest boss of all has no target, so distance alone would wrongly put it at the head of
    // the list.
    rig.Enemy(5, true)->GetTargeting()->UnsetTarget();
    rig.Enemy(10);
    const auto nearer = rig.Enemy(30, true);
    rig.Enemy(40);
    const auto farther = rig.Enemy(60, true);
    rig.Enemy(101, true);
    RunSeconds(0.5);
    // All four bosses, at 5, 30, 60 and 101 units, are listed; the filtering by target and reach
    // happens in the module.
    ASSERT_EQ(EnemyDistanceCache::Current()->BossCount(), 4U);
    EXPECT_TRUE(rig.battle->IsBattle());
    const std::vector<Handle<Character>> expected{nearer, farther};
    EXPECT_EQ(BattleModule::BossCharacterList(), expected) << "not the boss aiming at nobody, nor the one beyond reach";
    EXPECT_EQ(found, expected);
    // Each boss that joins is reported as found, but the beginning of the boss battle is reported
    // once, with the nearest.
    EXPECT_EQ(begun, std::vector<Handle<Character>>{nearer});
}

// The camera turns to a boss, and a boss stays in the fight, by where it and the player stand, even while points of
// their models stand in for them elsewhere as targets.
TEST(BattleModuleTest, BossesAreFoundAndKeptByWhereTheyAndThePlayerStandNotByTheirStandIns) {
    const Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    RunFrames();
    BattleRig rig;
    StandIn(*rig.player, {-20, 0, 0});
    const auto boss = rig.Enemy(50, true);
    StandIn(*boss, {50, 0, -50});
    RunSeconds(0.5);
    EXPECT_TRUE(rig.battle->IsBattle());
    EXPECT_EQ(BattleModule::BossCharacterList(), std::vector<Handle<Character>>{boss})
        << "50 units from the player, though its stand-in is 86 from the player's";
    rig.battle->CheckFoundBossEnemy();
    EXPECT_TRUE(IsNear(cameras->Parameter()->lookForwardRequestDirection, {50, 0, 0}));
}

TEST(BattleModuleTest, AnEnemyBackFromThePoolHuntsNobodyUntilItFindsThePlayerAgain) {
    BattleRig rig;
    const auto enemy = rig.Enemy(10);
    EnemyInstancePool pool;
    // The enemy goes into the pool while it still targets the player, so the missing target below
    // shows that the trip through the pool cleared it.
    pool.Return(enemy);
    // Spawned again, as the enemy manager does with a cached enemy.
    enemy->GetSceneObject()->SetActive(true);
    rig.registry->Add(enemy);
    RunSeconds(0.5);
    ASSERT_EQ(EnemyDistanceCache::Current()->EnemyDistanceList().size(), 1U);
    EXPECT_FALSE(rig.battle->IsBattle());
    EXPECT_FALSE(enemy->GetTargeting()->HasTarget());
}

TEST(BattleModuleTest, ForcedModesEnterAndLeave) {
    BattleRig rig;
    rig.battle->ForceSetBattleMode();
    EXPECT_TRUE(rig.battle->IsBattle());
    EXPECT_EQ(rig.battle->BattleEndTimer(), BattleModule::BATTLE_END_TIME);
    rig.battle->ForceUnsetBattleMode();
    EXPECT_FALSE(rig.battle->IsBattle());
    EXPECT_EQ(rig.battle->BattleEndTimer(), 0);
    rig.battle->SetIgnoreBattleCheck(true);
    // At 5 units and targeting the player, this enemy would start a battle if the check were
    // running.
    rig.Enemy(5);
    RunSeconds(0.5);
    EXPECT_FALSE(rig.battle->IsBattle()) << "the check is suppressed";
}

} // namespace
} // namespace Velk
