#include "combat/bullets/BulletData.h"

namespace Velk {

VELK_REGISTER(BulletData) {
    VELK_FIELDS(m_IgnoreHitAttack, m_IsAttackHitDelete, m_IgnoreHitDeleteFromPhysicalAttack,
                m_IgnoreHitDeleteFromMagicalAttack, m_IsCheckVanishedOnHit, m_IsCheckVanishingOtherBullet);
}

} // namespace Velk
