/*
 * Shows what the chosen limit-break materials would bring in trade tickets and, once the player
 * submits, sends them for trade in one request. StartImpl takes the selection model from the scene
 * parameter and fills the view model, whose OnSubmit leads to Discard and then to the SendDiscard
 * routine. Nothing is changed before the submit.
 */
#include "outgame/sale/LimitBreakMaterialDiscardConfirmScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "net/endpoints/items/ShopApis.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleListViewModels.h"
#include "outgame/shops/TradeItem.h"
#include "outgame/thumbnails/FromToIntValueViewModel.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(LimitBreakMaterialDiscardConfirmViewModel) {}
VELK_REGISTER(LimitBreakMaterialDiscardConfirmScene) {}

// The three values are created here, so Setup only has to fill them.
LimitBreakMaterialDiscardConfirmViewModel::LimitBreakMaterialDiscardConfirmViewModel() {
    m_Rare2Diff.Set(Make<FromToIntValueViewModel>());
    m_Rare3Diff.Set(Make<FromToIntValueViewModel>());
    m_Rare4Diff.Set(Make<FromToIntValueViewModel>());
}

void LimitBreakMaterialDiscardConfirmViewModel::Setup(const Ptr<SaleItemSelect>& model,
                                                      const Ptr<TradeItem>& tradeItem) {
    m_Model = model;
    m_TradeItem = tradeItem;
    const Ptr<SaleItemList> list = model->GetSaleItemList();
    const auto selected = Make<SaleItemSelectedListViewModel>();
    selected->Setup(list);
    m_SelectedList.Set(selected);
    // The second number is the held count plus the earned tickets: with 10 held and 16 earned, the
    // value runs from 10 to 26.
    const auto diff = [&list](const Ptr<FromToIntValueViewModel>& value, int32_t held, int32_t ticketId) {
        value->Set(held, held + list->GetEarnTradeTicketCount(ticketId));
    };
    diff(m_Rare2Diff.Get(), tradeItem->TradeTicketRare2Count, TradeItem::TradeTicketRare2Id);
    diff(m_Rare3Diff.Get(), tradeItem->TradeTicketRare3Count, TradeItem::TradeTicketRare3Id);
    diff(m_Rare4Diff.Get(), tradeItem->TradeTicketRare4Count, TradeItem::TradeTicketRare4Id);
}

Ptr<SaleItemSelect> LimitBreakMaterialDiscardConfirmScene::Model() const {
    return Param().As<Ptr<SaleItemSelect>>();
}

void LimitBreakMaterialDiscardConfirmScene::StartImpl() {
    const Ptr<SaleItemSelect> model = Model();
    // Without a model or a selected entry there is nothing to ask, so the scene completes at once,
    // loads no layout and reports no Sold.
    if (!model || !model->GetSaleItemList()->HasSelectedItem()) {
        Complete();
        return;
    }
    m_TradeItem = Make<TradeItem>();
    m_ViewModel = Manage(Make<LimitBreakMaterialDiscardConfirmViewModel>());
    m_ViewModel->Setup(model, m_TradeItem);
    m_ViewModel->OnSubmit.Add(this, &LimitBreakMaterialDiscardConfirmScene::Discard);
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void LimitBreakMaterialDiscardConfirmScene::Discard() {
    // A second submit while the request runs would send the same stacks again. The flag is not
    // cleared, because the scene completes after the answer.
    if (m_IsDiscarding)
        return;
    m_IsDiscarding = true;
    m_Discard = StartRoutine(SendDiscard(Model()));
}

// Whole stacks, in selection order.
Routine LimitBreakMaterialDiscardConfirmScene::SendDiscard(Ptr<SaleItemSelect> model) {
    const auto api = Make<TradeShopTradeLimitBreakMaterialApi>();
    // An entry that gives no general item model is left out of the request.
    for (const Ptr<ProvidableItemInfo>& entry : model->GetSaleItemList()->SelectedItems())
        if (const Ptr<UserGeneralItemModel> item = entry->GetUserGeneralItemModel())
            api->Param->UserGeneralItems.push_back(item);
    const auto answer = Request(api);
    co_await answer;
    Complete(Value(SceneEvent::Sold));
}

} // namespace Velk
