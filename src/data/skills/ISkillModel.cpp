/*
 * Supplies the defaults for skills without overrides or special targets, and remembers each
 * bullet's attack actions by its position in the skill's list.
 */
#include "data/skills/ISkillModel.h"

#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"

namespace Velk {

namespace {

// Lives as long as the process, because the getters hand it out by reference.
const IdList NO_IDS;

} // namespace

std::optional<AdditionalEffectModelOverrideInfo> ISkillModel::GetAdditionalEffectOverrideInfo(int32_t) const {
    return std::nullopt;
}

const IdList& ISkillModel::GetBulletAttackActionIds(int32_t index) const {
    const IdList& bulletIds = GetBulletIds();
    if (bulletIds.IsAbsent()) {
        return NO_IDS;
    }
    // Checks the index before the unchecked access to the remembered lists below.
    const int32_t bulletId = bulletIds.at(index);
    m_BulletAttackActionIds.resize(bulletIds.size());
    IdList& actionIds = m_BulletAttackActionIds[index];
    if (actionIds.IsAbsent()) {
        // If the bullet is not found, the entry stays absent and the next call looks again.
        if (const auto bullet = Database::I().Bullets().FindByKey(bulletId)) {
            actionIds = bullet->AttackActionIds;
        }
    }
    return actionIds;
}

const IdList& ISkillModel::GetEasyBreakMonsterIds() const {
    return NO_IDS;
}

} // namespace Velk
