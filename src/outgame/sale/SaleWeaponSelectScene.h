#pragma once

#include "outgame/sale/SaleItemSelectScene.h"

namespace Velk {

/// The owned weapons, to choose those to sell.
class SaleWeaponSelectScene : public SortedSaleItemSelectScene,
                              public IHasCommonSortFilterConfig<SortFilterConfig::Weapon> {
public:
    GeneralItemType ItemType() const override { return GeneralItemType::Weapon; }
    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "Id"}; }
    std::string DefaultSort() const override { return "CombatPower"; }
    std::string KeyName() const override { return "SaleWeapon"; }

protected:
    /// Every ability of the weapon, from the tapped one.
    void OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill, int32_t index) override;

private:
    VELK_REFLECT(SaleWeaponSelectScene);
};

} // namespace Velk
