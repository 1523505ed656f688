#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The timing and the sounds of the reveal of an obtained mount monster, set on the popup's layout; the 3D model
/// creator stands among its children.
class GetMountMonsterPerformanceSetting final : public Component {
public:
    float TimeUntilNew() const { return m_TimeUntilNew; }
    float TimeFromNewToStatus() const { return m_TimeFromNewToStatus; }
    float TimeFromStatusToAbility() const { return m_TimeFromStatusToAbility; }
    float TimeFromAbilityToBadge() const { return m_TimeFromAbilityToBadge; }
    float IntervalTimeAbilityBadge() const { return m_IntervalTimeAbilityBadge; }
    int32_t StartPerformaceSE() const { return m_StartPerformaceSE; }
    int32_t ShowAbilityListSE() const { return m_ShowAbilityListSE; }
    /// By rarity, from 1.
    const std::vector<int32_t>& AbilityBadgeSEs() const { return m_AbilityBadgeSEs; }
    /// By status bonus rank, from 1.
    const std::vector<int32_t>& StatusBonusSEs() const { return m_StatusBonusSEs; }

private:
    VELK_REFLECT(GetMountMonsterPerformanceSetting);

    float m_TimeUntilNew = 0.5f;
    float m_TimeFromNewToStatus = 0.3f;
    float m_TimeFromStatusToAbility = 0.3f;
    float m_TimeFromAbilityToBadge = 0.3f;
    float m_IntervalTimeAbilityBadge = 0.15f;
    int32_t m_StartPerformaceSE = 0;
    int32_t m_ShowAbilityListSE = 0;
    std::vector<int32_t> m_AbilityBadgeSEs;
    std::vector<int32_t> m_StatusBonusSEs;
};

} // namespace Velk
