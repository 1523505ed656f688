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

private:
    VELK_REFLECT(SaleOptionMonsterSelectScene);
};

} // namespace Velk
