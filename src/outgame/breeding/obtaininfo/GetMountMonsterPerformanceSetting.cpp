#include "outgame/breeding/obtaininfo/GetMountMonsterPerformanceSetting.h"

namespace Velk {

VELK_REGISTER(GetMountMonsterPerformanceSetting) {
    VELK_FIELDS(m_TimeUntilNew, m_TimeFromNewToStatus, m_TimeFromStatusToAbility, m_TimeFromAbilityToBadge,
                m_IntervalTimeAbilityBadge, m_StartPerformaceSE, m_ShowAbilityListSE, m_AbilityBadgeSEs,
                m_StatusBonusSEs);
}

} // namespace Velk
