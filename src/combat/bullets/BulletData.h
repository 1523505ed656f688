#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Asset.h"
#include "ingame/gimmicks/DynamicGimmickType.h"

namespace Velk {

/// A loaded bullet definition.
class BulletData : public Asset {
public:
    /// The effects that a bullet of that element plays.
    std::vector<std::string> GetEffectNames(ElementalType) const {
        VELK_PENDING("BulletData::GetEffectNames");
        return {};
    }
    /// The map gimmicks that the bullet sets up.
    std::vector<DynamicGimmickType> GetDynamicGimmickTypes() const {
        VELK_PENDING("BulletData::GetDynamicGimmickTypes");
        return {};
    }

    /// The bullet id, written when the manager loads it.
    int32_t Id = 0;
    /// The bullet is not cancelled by attacks, and its own volume cancels none.
    bool m_IgnoreHitAttack = false;
    /// Opposing attacks cancel the bullet, unless it ignores their attack type.
    bool m_IsAttackHitDelete = false;
    bool m_IgnoreHitDeleteFromPhysicalAttack = false;
    bool m_IgnoreHitDeleteFromMagicalAttack = false;
    /// Cancelled by a bullet that cancels others on contact (`m_IsCheckVanishingOtherBullet`).
    bool m_IsCheckVanishedOnHit = false;
    bool m_IsCheckVanishingOtherBullet = false;

private:
    VELK_REFLECT(BulletData);
};

} // namespace Velk
