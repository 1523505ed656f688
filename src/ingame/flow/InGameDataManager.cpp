/*
 * Loads the attack action effect data on initialisation and keeps hold of it.
 */
#include "ingame/flow/InGameDataManager.h"

#include "combat/attack/AttackActionEffectData.h"

namespace Velk {

VELK_REGISTER(InGameDataManager) {}

void InGameDataManager::Init() {
    m_AttackActionEffectData = AttackActionEffectData::LoadAsset();
}

} // namespace Velk
