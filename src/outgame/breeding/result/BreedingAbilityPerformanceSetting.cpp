#include "outgame/breeding/result/BreedingAbilityPerformanceSetting.h"

namespace Velk {

VELK_REGISTER(BreedingAbilityPerformanceSetting) {
    VELK_FIELDS(m_WaitTimeShowAbility, m_TimeFromAbilityToStart, m_IntervalTimeAbility, m_TimeFromAbilityToFooter,
                m_StartPerformaceSE, m_AbilitySEs);
}

} // namespace Velk
