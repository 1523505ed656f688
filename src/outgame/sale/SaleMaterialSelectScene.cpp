/*
 * Feeds a single-choice sale list to the screen's base class and hands the chosen stack to the
 * sale pop-up. SaleItems owns the selection model, and the scene installs that model as its own
 * while it is being created. A tab goes to the list first and then out as a refresh event; Submit
 * reads the choice back from the same list.
 */
#include "outgame/sale/SaleMaterialSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/ItemSellPopScenes.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"

namespace Velk {

VELK_REGISTER(SaleItems) {}
VELK_REGISTER(SaleMaterialSelectScene) {}

SaleItems::SaleItems(GeneralItemType type) : m_SaleItemSelect(Make<SaleItemSelect>(type, 1, true)) {}

std::optional<SaleItemList::Category> SaleItems::TabToCategory(StackableItemTab tab) {
    if (tab == StackableItemTab::Material)
        return SaleItemList::Category::Materials;
    if (tab == StackableItemTab::UtilityTicket)
        return SaleItemList::Category::UtilityTickets;
    return std::nullopt;
}

void SaleItems::ClickTab(StackableItemTab tab) {
    const std::optional<SaleItemList::Category> category = TabToCategory(tab);
    if (!category)
        return;
    // Switched before the dispatch, so that a handler of the refresh reads the new category and
    // not the old one.
    m_SaleItemSelect->GetSaleItemList()->SwitchCategory(*category);
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(SaleItemSelectScene::Event::OnRefresh);
}

Routine SaleMaterialSelectScene::OnCreateSceneImpl() {
    m_SaleItems = Make<SaleItems>(GeneralItemType::Material);
    // Set before the base class's creation is awaited, so that it already finds this model there.
    SetModel(m_SaleItems->GetSaleItemSelect());
    co_await SortedSaleItemSelectScene::OnCreateSceneImpl();
}

void SaleMaterialSelectScene::Submit() {
    const Ptr<SaleItemList> list = Model() ? Model()->GetSaleItemList() : nullptr;
    // front() on an empty selection would be undefined; without a choice the press does nothing.
    if (list && list->HasSelectedItem())
        Push<ItemSellPopScene>(Value(list->SelectedItems().front()));
}

} // namespace Velk
