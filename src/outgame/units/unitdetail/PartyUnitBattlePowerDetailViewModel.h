#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

class StatusValueSet;
class UIGenericStatus;
struct UserPartyUnitModel;

/// One column of the breakdown: the six values and the element of one source.
class PartyUnitBattlePowerDetailColumnViewModel final : public VelkViewModel {
public:
    void Setup(const UIGenericStatus& status);

    int32_t Hp() const { return m_Hp.Get(); }
    int32_t Sp() const { return m_Sp.Get(); }
    int32_t PhysicalAttack() const { return m_PhysicalAttack.Get(); }
    int32_t PhysicalDefense() const { return m_PhysicalDefense.Get(); }
    int32_t MagicAttack() const { return m_MagicAttack.Get(); }
    int32_t MagicDefense() const { return m_MagicDefense.Get(); }
    Velk::ElementalType ElementType() const { return m_ElementType.Get(); }
    int32_t ElementValue() const { return m_ElementValue.Get(); }

private:
    Property<int32_t> m_Hp{this, "HP"};
    Property<int32_t> m_Sp{this, "SP"};
    Property<int32_t> m_PhysicalAttack{this, "PhysicalAttack"};
    Property<int32_t> m_PhysicalDefense{this, "PhysicalDefense"};
    Property<int32_t> m_MagicAttack{this, "MagicAttack"};
    Property<int32_t> m_MagicDefense{this, "MagicDefense"};
    Property<Velk::ElementalType> m_ElementType{this, "ElementType"};
    Property<int32_t> m_ElementValue{this, "ElementValue"};
};

/// The six element values of the unit's total.
class PartyUnitBattlePowerDetailElementViewModel final : public VelkViewModel {
public:
    void Setup(const StatusValueSet& total);

    /// In the order of the elements, Fire to Dark.
    std::array<int32_t, 6> Values() const;

private:
    Property<int32_t> m_Fire{this, "Fire"};
    Property<int32_t> m_Wind{this, "Wind"};
    Property<int32_t> m_Thunder{this, "Thunder"};
    Property<int32_t> m_Water{this, "Water"};
    Property<int32_t> m_Light{this, "Light"};
    Property<int32_t> m_Dark{this, "Dark"};
};

/// Where a unit's status comes from: its character, its mount monster, its equipment together, and the total with its
/// always-active abilities, with the total's element values. A slot without a character shows zeros.
class PartyUnitBattlePowerDetailViewModel final : public VelkViewModel {
public:
    PartyUnitBattlePowerDetailViewModel();

    void Setup(const Ptr<UserPartyUnitModel>& unit);

    Ptr<PartyUnitBattlePowerDetailColumnViewModel> CharacterStatus() const { return Column(m_CharacterStatus); }
    Ptr<PartyUnitBattlePowerDetailColumnViewModel> MoumonStatus() const { return Column(m_MoumonStatus); }
    Ptr<PartyUnitBattlePowerDetailColumnViewModel> EquipmentStatus() const { return Column(m_EquipmentStatus); }
    Ptr<PartyUnitBattlePowerDetailColumnViewModel> SummaryStatus() const { return Column(m_SummaryStatus); }
    Ptr<PartyUnitBattlePowerDetailElementViewModel> ElementStatus() const;

private:
    static Ptr<PartyUnitBattlePowerDetailColumnViewModel> Column(const DisposableProperty<Ptr<ViewModel>>& column);

    DisposableProperty<Ptr<ViewModel>> m_CharacterStatus{this, "CharacterStatus"};
    DisposableProperty<Ptr<ViewModel>> m_MoumonStatus{this, "MoumonStatus"};
    DisposableProperty<Ptr<ViewModel>> m_EquipmentStatus{this, "EquipmentStatus"};
    DisposableProperty<Ptr<ViewModel>> m_SummaryStatus{this, "SummaryStatus"};
    DisposableProperty<Ptr<ViewModel>> m_ElementStatus{this, "ElementStatus"};
};

} // namespace Velk
