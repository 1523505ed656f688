#pragma once

#include "outgame/sale/SaleItemSelectScene.h"

namespace Velk {

/// The companion monsters, to choose those to part with.
class SaleOptionMonsterSelectScene : public SortedSaleItemSelectScene,
                                     public IHasCommonSortFilterConfig<SortFilterConfig::OptionMonster> {
public:
    GeneralItemType ItemType() const override { return GeneralItemType::OptionMonster; }
    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo"}; }
    std::string DefaultSort() const override { return "Obtaining"; }
    std::string KeyName() const override { return "SaleOptionMonster"; }

protected:
    /// Asks the in-game screen below for the companion's detail pop-up.
    void OnShowDetail(const Ptr<ProvidableItemInfo>& entry) override;

private:
    VELK_REFLECT(SaleOptionMonsterSelectScene);

    /// The pop-up pages through the list as shown, from the companion asked for.
    bool OnDetailMonster(const Value& value);
    /// The companion that the pop-up showed last becomes the one previewed.
    bool OnLastSelectedMonster(const Value& value);
};

} // namespace Velk
