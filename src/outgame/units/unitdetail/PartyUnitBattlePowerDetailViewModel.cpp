/*
 * Breaks one party unit's status down into columns for its character, mount monster, equipment and
 * total, plus the element values of that total. The constructor creates the child view models and
 * Setup refills those same objects. For each column Setup wraps the source in a UIGenericStatus,
 * and the child copies the numbers into its bound properties.
 */
#include "outgame/units/unitdetail/PartyUnitBattlePowerDetailViewModel.h"

#include "combat/passive/AbilityValueSet.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

VELK_REGISTER(PartyUnitBattlePowerDetailColumnViewModel) {}
VELK_REGISTER(PartyUnitBattlePowerDetailElementViewModel) {}
VELK_REGISTER(PartyUnitBattlePowerDetailViewModel) {}

// Takes only the first element type and its points; the spread over all six elements belongs to
// the element view model.
void PartyUnitBattlePowerDetailColumnViewModel::Setup(const UIGenericStatus& status) {
    m_Hp.Set(status.Hp());
    m_Sp.Set(status.Sp());
    m_PhysicalAttack.Set(status.PhysicalAttack());
    m_PhysicalDefense.Set(status.PhysicalDefense());
    m_MagicAttack.Set(status.MagicalAttack());
    m_MagicDefense.Set(status.MagicalDefense());
    m_ElementType.Set(status.ElementType1());
    m_ElementValue.Set(status.ElementPoint1());
}

void PartyUnitBattlePowerDetailElementViewModel::Setup(const StatusValueSet& total) {
    m_Fire.Set(total.GetElementValue(ElementalType::Fire));
    m_Wind.Set(total.GetElementValue(ElementalType::Wind));
    m_Thunder.Set(total.GetElementValue(ElementalType::Thunder));
    m_Water.Set(total.GetElementValue(ElementalType::Water));
    m_Light.Set(total.GetElementValue(ElementalType::Light));
    m_Dark.Set(total.GetElementValue(ElementalType::Dark));
}

std::array<int32_t, 6> PartyUnitBattlePowerDetailElementViewModel::Values() const {
    return {m_Fire.Get(), m_Wind.Get(), m_Thunder.Get(), m_Water.Get(), m_Light.Get(), m_Dark.Get()};
}

PartyUnitBattlePowerDetailViewModel::PartyUnitBattlePowerDetailViewModel() {
    m_CharacterStatus.Set(Make<PartyUnitBattlePowerDetailColumnViewModel>());
    m_MoumonStatus.Set(Make<PartyUnitBattlePowerDetailColumnViewModel>());
    m_EquipmentStatus.Set(Make<PartyUnitBattlePowerDetailColumnViewModel>());
    m_SummaryStatus.Set(Make<PartyUnitBattlePowerDetailColumnViewModel>());
    m_ElementStatus.Set(Make<PartyUnitBattlePowerDetailElementViewModel>());
}

// The properties hold the children as plain ViewModel pointers, so they are cast back to the type
// the constructor put in.
Ptr<PartyUnitBattlePowerDetailColumnViewModel> PartyUnitBattlePowerDetailViewModel::Column(
    const DisposableProperty<Ptr<ViewModel>>& column) {
    return column.Get().As<PartyUnitBattlePowerDetailColumnViewModel>();
}

Ptr<PartyUnitBattlePowerDetailElementViewModel> PartyUnitBattlePowerDetailViewModel::ElementStatus() const {
    return m_ElementStatus.Get().As<PartyUnitBattlePowerDetailElementViewModel>();
}

// Without a unit or a character it returns before writing anything, so the children keep the
// values they had.
void PartyUnitBattlePowerDetailViewModel::Setup(const Ptr<UserPartyUnitModel>& unit) {
    if (!unit || !unit->IsExistUserChara())
        return;
    const Ptr<UserCharacterModel> character = unit->UserCharacter();
    if (!character)
        return;
    const Ptr<UnitAbilityValueSet> abilities = AlwaysActiveAbility::Get(*unit);
    const auto parts = Make<UnitStatusValueSet>(*unit);
    // Abilities go into the parts before the total is created and before the equipment sets are
    // read below.
    parts->ApplyAbility(*abilities, *character);
    const Ptr<StatusValueSet> total = parts->CreateTotalStatus(*character);

    const Ptr<UserMountMonsterModel> mountMonster = unit->UserMountMonster();
    CharacterStatus()->Setup(UIGenericStatus(*character, mountMonster.Get()));

    // The unit's own mount monster comes first, then its default one; with neither, the set stays
    // as constructed, and monster abilities still apply to it.
    StatusValueSet monster;
    if (mountMonster)
        monster.Set(*mountMonster);
    else if (const Ptr<MountMonsterModel> fallback = unit->GetDefaultMoumon())
        monster.Set(*fallback);
    if (abilities->MountMonster)
        monster.ApplyAbility(*abilities->MountMonster);
    MoumonStatus()->Setup(UIGenericStatus(monster));

    std::vector<Ptr<UIGenericStatus>> equipment;
    // A slot counts only when an item is equipped and has a value set: a weapon and one accessory
    // give two entries.
    const auto addEquipped = [&](bool equipped, const Ptr<StatusValueSet>& values) {
        if (equipped && values)
            equipment.push_back(Make<UIGenericStatus>(*values));
    };
    addEquipped(static_cast<bool>(unit->UserWeapon()), parts->Weapon);
    addEquipped(static_cast<bool>(unit->UserAccessory1()), parts->Accessory1);
    addEquipped(static_cast<bool>(unit->UserAccessory2()), parts->Accessory2);
    // Element points are not summed over the items. With nothing equipped the list is empty, and
    // Sum must still return an object, as it is dereferenced at once.
    EquipmentStatus()->Setup(*UIGenericStatus::Sum(equipment, /*isSumElementPoint=*/false));

    SummaryStatus()->Setup(UIGenericStatus(*total));
    ElementStatus()->Setup(*total);
}

} // namespace Velk
