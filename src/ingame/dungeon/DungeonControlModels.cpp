/*
 * Sets up the enemy battles whose end clears a dungeon or shrine layout. Each model gathers its
 * enemies from the enemy manager's list, starts one boss battle with them, and raises
 * onClearCurrentLayout when that battle is won. The enemies must therefore have popped before
 * SetupFloorEvent is called, as slots without an enemy are passed over.
 */
#include "ingame/dungeon/DungeonControlModels.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "combat/boss/BossBattle.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"

namespace Velk {

std::vector<std::string> DungeonControlModelBase::GetCurrentMyMountMonsterId() {
    std::vector<std::string> ids;
    if (!CharacterManager::IsValid() || !CharacterManager::I()->PlayerUnitSet())
        return ids;
    // Units without a player or a mount monster add nothing, so the list can be shorter than the
    // party and its positions do not match the unit positions.
    for (const Ptr<PlayerUnit>& unit : CharacterManager::I()->PlayerUnitSet()->PlayerUnits()) {
        const Ptr<PlayerParameter> parameter =
            unit && unit->Player ? unit->Player->Parameter().As<PlayerParameter>() : nullptr;
        if (parameter && parameter->UserMountMonsterModel)
            ids.push_back(parameter->UserMountMonsterModel->UserMountMonsterId);
    }
    return ids;
}

void DungeonControlModel::SetupFloorEvent() {
    if (!Info || !Info->IsUseSingleLayout() || !EnemyManager::IsValid())
        return;
    std::vector<Handle<Character>> bosses;
    std::vector<Vector3> fogPositions;
    const auto& enemies = EnemyManager::I()->EnemyList();
    // Walks the list from the back, which decides the boss given to the player below: with bosses
    // in slots 1 and 4, the order is 4, 1 and the front is the one from slot 4.
    for (auto slot = enemies.rbegin(); slot != enemies.rend(); ++slot) {
        const Handle<Character> enemy = *slot ? (*slot)->Enemy : nullptr;
        const Ptr<EnemyParameter> parameter = enemy ? enemy->Parameter().As<EnemyParameter>() : nullptr;
        if (!parameter || !parameter->IsBoss)
            continue;
        bosses.push_back(enemy);
        fogPositions.push_back(enemy->GetTransform()->Position());
    }
    // Without a boss no battle starts, so this model raises no clear for the layout.
    if (bosses.empty())
        return;
    BossBattle::Create()
        ->AddCharacter(bosses)
        ->PrepareCreateEnemyFog(fogPositions, {}, nullptr)
        ->OnDefeated({this, [this] { OnFinishBossDefeatPerformance(); }})
        ->Start();
    // Only the player's own settings depend on this; the battle has already started and runs
    // without a controlled character too.
    const Handle<Character> player = CharacterManager::IsValid() && CharacterManager::I()->PlayerUnitSet()
                                         ? CharacterManager::I()->PlayerUnitSet()->CurrentControlCharacter()
                                         : nullptr;
    if (!player)
        return;
    if (const Ptr<BattleModule> battle = player->GetModule<BattleModule>())
        battle->SetBossBattle(bosses.front());
    if (const Ptr<LockOnTargetingSelector> lockOn = player->GetModule<LockOnTargetingSelector>())
        lockOn->SetIgnoreLockonRange(true);
}

void ShrineControlModel::SetupFloorEvent() {
    if (!EnemyManager::IsValid())
        return;
    std::vector<Handle<Character>> enemies;
    const auto& list = EnemyManager::I()->EnemyList();
    for (auto slot = list.rbegin(); slot != list.rend(); ++slot)
        if (*slot && (*slot)->Enemy)
            enemies.push_back((*slot)->Enemy);
    // Every enemy counts here, boss or not, and there is no fog or player set-up as in a dungeon.
    BossBattle::Create(enemies)->OnDefeated({this, [this] { OnAnnihilatedEnemies(); }})->Start();
}

} // namespace Velk
