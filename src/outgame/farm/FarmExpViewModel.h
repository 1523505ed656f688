#pragma once

#include "framework/binding/model/ViewModel.h"
#include "outgame/farm/FarmEffectLabels.h"

namespace Velk {

class FarmExp;

/// What a farm gives each of its monsters at every step, parameter by parameter, with the row of elements.
class FarmExpViewModel final : public ViewModel {
public:
    FarmExpViewModel() { m_ElementalValue.Set(Make<FarmElementEffectLabelViewModel>()); }

    /// A monster has one attack value, shown under both attack labels.
    void Setup(const FarmExp& exp);

    int32_t Hp() const { return m_Hp.Get(); }
    int32_t Sp() const { return m_Sp.Get(); }
    int32_t PhysicalAttack() const { return m_PhysicalAttack.Get(); }
    int32_t PhysicalDefense() const { return m_PhysicalDefense.Get(); }
    int32_t MagicalAttack() const { return m_MagicalAttack.Get(); }
    int32_t MagicalDefense() const { return m_MagicalDefense.Get(); }
    Ptr<FarmElementEffectLabelViewModel> ElementalValue() const { return m_ElementalValue.Get(); }

private:
    Property<int32_t> m_Hp{this, "HP"};
    Property<int32_t> m_Sp{this, "SP"};
    Property<int32_t> m_PhysicalAttack{this, "PhysicalAttack"};
    Property<int32_t> m_PhysicalDefense{this, "PhysicalDefense"};
    Property<int32_t> m_MagicalAttack{this, "MagicalAttack"};
    Property<int32_t> m_MagicalDefense{this, "MagicalDefense"};
    Property<Ptr<FarmElementEffectLabelViewModel>> m_ElementalValue{this, "ElementalValue"};
};

} // namespace Velk
