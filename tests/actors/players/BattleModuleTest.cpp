#include "actors/players/BattleModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/Targeting.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

/// A controlled player at the origin with its battle module, and the character registry with its distance cache.
struct BattleRig {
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
    Handle<Character> Enemy(float distance) {
        const Handle<Character> enemy = Make("Enemy", {distance, 0, 0}, Velk::Make<EnemyParameter>());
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
    EXPECT_FLOAT_EQ(list.front()->sqrDist, 100);
    far->GetSceneObject()->SetActive(false);
    RunFrames();
    EXPECT_EQ(list.size(), 1U) << "swept in the same frame";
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
    rig.Enemy(5);
    RunSeconds(0.5);
    EXPECT_FALSE(rig.battle->IsBattle()) << "the check is suppressed";
}

} // namespace
} // namespace Velk
