/*
 * Passes a summon request from a queued command through the character's summon module to the enemy
 * manager, with that character as the summoner.
 */
#include "combat/passive/Summon.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyManager.h"

namespace Velk {

void Summon::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void Summon::OnSummon(int32_t summonGroupNo) {
    // Without an enemy manager the request is dropped.
    if (EnemyManager::IsValid())
        EnemyManager::I()->SummonEnemy(m_Character, summonGroupNo, {});
}

void SummonCommand::Execute(Character& character) {
    const Ptr<Summon>& summon = character.Optional().Summon.Module();
    if (ExistsAndActive(summon))
        summon->OnSummon(m_GroupId);
}

} // namespace Velk
