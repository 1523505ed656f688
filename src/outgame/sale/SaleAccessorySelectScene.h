#pragma once

#include "outgame/sale/SaleItemSelectScene.h"

namespace Velk {

/// The owned accessories, to choose those to sell.
class SaleAccessorySelectScene : public SortedSaleItemSelectScene,
                                 public IHasCommonSortFilterConfig<SortFilterConfig::Accessory> {
public:
    GeneralItemType ItemType() const override { return GeneralItemType::Accessory; }
    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "Id"}; }
    std::string DefaultSort() const override { return "CombatPower"; }
    std::string KeyName() const override { return "SaleAccessories"; }

protected:
    /// Asks the in-game screen below for the accessory's detail pop-up.
    void OnShowDetail(const Ptr<ProvidableItemInfo>& entry) override;
    /// Every ability of the accessory, from the tapped one.
    void OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill, int32_t index) override;

private:
    VELK_REFLECT(SaleAccessorySelectScene);

    /// The pop-up pages through the list as shown, from the accessory asked for.
    bool OnDetailAccessory(const Value& value);
    /// The accessory that the pop-up showed last becomes the one previewed.
    bool OnLastSelectedAccessory(const Value& value);
};

} // namespace Velk
