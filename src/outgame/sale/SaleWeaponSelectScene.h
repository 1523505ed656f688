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
    /// Asks the in-game screen below for the weapon's detail pop-up.
    void OnShowDetail(const Ptr<ProvidableItemInfo>& entry) override;
    /// Every ability of the weapon, from the tapped one.
    void OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill, int32_t index) override;

private:
    VELK_REFLECT(SaleWeaponSelectScene);

    /// The pop-up pages through the list as shown, from the weapon asked for.
    bool OnDetailWeapon(const Value& value);
    /// The weapon that the pop-up showed last becomes the one previewed.
    bool OnLastSelectedWeapon(const Value& value);
};

} // namespace Velk
