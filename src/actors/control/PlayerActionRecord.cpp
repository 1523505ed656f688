/*
 * Gathers quest figures by subscribing to characters' events. Register ties a player's callbacks
 * to a unit number, and the enemy creation event adds a damage subscription for each new enemy;
 * the callbacks then update the unit records and the maximum. The subscriptions are held in one
 * list, so clearing it stops the counting.
 */
#include "actors/control/PlayerActionRecord.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "combat/attack/HitProcessInfo.h"

namespace Velk {

namespace {

bool IsUnitNo(int32_t partyUnitNo) {
    // Unit numbers start at 1: 2 goes to index 1, while 0 and 4 are ignored.
    return partyUnitNo >= 1 && partyUnitNo <= PlayerActionRecord::UNIT_COUNT;
}

} // namespace

void PlayerActionRecord::AddConsumedSp(int32_t partyUnitNo, int32_t sp) {
    if (IsUnitNo(partyUnitNo))
        m_UnitRecords[static_cast<std::size_t>(partyUnitNo - 1)].ConsumedSp += sp;
}

void PlayerActionRecord::AddFullSkillChain(int32_t partyUnitNo) {
    if (IsUnitNo(partyUnitNo))
        ++m_UnitRecords[static_cast<std::size_t>(partyUnitNo - 1)].FullSkillChainCount;
}

void PlayerActionRecord::Register(const Handle<Character>& player, int32_t partyUnitNo) {
    if (!player)
        return;
    m_Subscriptions.push_back(
        SubscribeSpConsumption(*player, {this, [this, partyUnitNo](int sp) { AddConsumedSp(partyUnitNo, sp); }}));
    m_Subscriptions.push_back(
        SubscribeSkillChain(*player, {this, [this, partyUnitNo](int chain, const std::vector<ComboCommandType>&) {
                                          // Tested for equality, so a chain reported as 3, 4, 5
                                          // counts once.
                                          if (chain == FULL_CHAIN)
                                              AddFullSkillChain(partyUnitNo);
                                      }}));
}

void PlayerActionRecord::RegisterEnemyCreateEvent() {
    if (m_IsRegisteredEnemyCreateEvent || !CharacterManager::IsValid())
        return;
    m_IsRegisteredEnemyCreateEvent = true;
    m_Subscriptions.push_back(
        CharacterManager::I()->onCreateEnemy.Subscribe(this, [this](const Handle<Character>& enemy) {
            if (enemy)
                m_Subscriptions.push_back(enemy->onDamage.Subscribe(
                    this, [this](const HitProcessInfo& hit) { OfferDamage(DamageValueOf(hit)); }));
        }));
}

void PlayerActionRecord::Reset() {
    // Only the figures are cleared; the subscriptions stay, so counting goes on from zero.
    m_UnitRecords = {};
    m_MaxDamage = 0;
}

} // namespace Velk
