#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The timing and the sounds of the reveal of a born monster's abilities, set on the ability screen's layout.
class BreedingAbilityPerformanceSetting final : public Component {
public:
    float WaitTimeShowAbility() const { return m_WaitTimeShowAbility; }
    float TimeFromAbilityToStart() const { return m_TimeFromAbilityToStart; }
    float IntervalTimeAbility() const { return m_IntervalTimeAbility; }
    /// Kept with the layout's settings; the footer shows as soon as the reveal ends.
    float TimeFromAbilityToFooter() const { return m_TimeFromAbilityToFooter; }
    int32_t StartPerformaceSE() const { return m_StartPerformaceSE; }
    /// By rarity, from 1.
    const std::vector<int32_t>& AbilitySEs() const { return m_AbilitySEs; }

private:
    VELK_REFLECT(BreedingAbilityPerformanceSetting);

    float m_WaitTimeShowAbility = 0.5f;
    float m_TimeFromAbilityToStart = 0.3f;
    float m_IntervalTimeAbility = 0.3f;
    float m_TimeFromAbilityToFooter = 0.3f;
    int32_t m_StartPerformaceSE = 0;
    std::vector<int32_t> m_AbilitySEs;
};

} // namespace Velk
