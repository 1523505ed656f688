#pragma once

#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelectScene.h"

#include <optional>

namespace Velk {

class SaleItemSelect;

/// The material screen's model: a single-choice sale of one kind of stack, by its tab.
class SaleItems final : public Object {
public:
    VELK_MEMBER_ENUM(StackableItemTab, Material = 0, UtilityTicket = 1);

    explicit SaleItems(GeneralItemType type);

    const Ptr<SaleItemSelect>& GetSaleItemSelect() const { return m_SaleItemSelect; }
    /// The list category a tab shows, if it has one.
    static std::optional<SaleItemList::Category> TabToCategory(StackableItemTab tab);
    /// A tab with a category switches the list to it and refreshes the screen.
    void ClickTab(StackableItemTab tab);

private:
    Ptr<SaleItemSelect> m_SaleItemSelect;
};

/// The owned stacks of materials, to sell part of one.
class SaleMaterialSelectScene : public SortedSaleItemSelectScene, public ISortDefaultAcsendingOrder {
public:
    GeneralItemType ItemType() const override { return GeneralItemType::Material; }
    std::vector<std::string> OptionSortKeys() const override { return {"Id"}; }
    std::string DefaultSort() const override { return "Id"; }
    std::string KeyName() const override { return "SaleMaterials"; }

protected:
    Routine OnCreateSceneImpl() override;
    /// Opens the stackable sale of the selected stack.
    void Submit() override;
    const char* LayoutName() const override { return PATH_SALE_STACKABLE_ITEM; }

private:
    VELK_REFLECT(SaleMaterialSelectScene);

    Ptr<SaleItems> m_SaleItems;
};

} // namespace Velk
