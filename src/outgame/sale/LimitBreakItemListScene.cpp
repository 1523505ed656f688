/*
 * Runs the choice of limit-break materials on top of SaleItemSelectScene and keeps the header's
 * trade ticket counts current. Submit hands the selection model to the confirmation scene. When
 * that scene closes with Sold, the event comes back to Sold, which refreshes both the tickets and
 * the list.
 */
#include "outgame/sale/LimitBreakItemListScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/sale/LimitBreakMaterialDiscardConfirmScene.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/shops/TradeItem.h"
#include "outgame/shops/TradeShopScene.h"

namespace Velk {

VELK_REGISTER(LimitBreakItemListScene) {
    VELK_SCENE_EVENT(LimitBreakMaterialDiscardConfirmScene::SceneEvent::Sold, Sold);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_TRADE_TICKET, OnClickTradeTicket);
}

bool LimitBreakItemListScene::IsActiveHeaderFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using FrameType = UIOutGameHeaderViewModel::FrameType;
    return type == FrameType::Title || type == FrameType::TradeTicket || type == FrameType::TradeButton;
}

Routine LimitBreakItemListScene::OnCreateSceneImpl() {
    // ShowTradeTicketCount uses m_TradeItem without a null check, so the object must exist before
    // its first call.
    m_TradeItem = Make<TradeItem>();
    co_await SaleItemSelectScene::OnCreateSceneImpl();
    ShowTradeTicketCount();
}

void LimitBreakItemListScene::ShowTradeTicketCount() {
    // The three counts read below are fields that this call refreshes, so it has to come first,
    // even if there is no header to show them.
    m_TradeItem->UpdateTradeTicketCount();
    if (const auto header = Manager() ? Manager()->GetComponent<UIOutGameHeaderController>() : nullptr)
        header->UpdateTradeTicketCount(m_TradeItem->TradeTicketRare2Count, m_TradeItem->TradeTicketRare3Count,
                                       m_TradeItem->TradeTicketRare4Count);
}

void LimitBreakItemListScene::Submit() {
    // An empty selection opens nothing.
    if (Model() && Model()->GetSaleItemList()->HasSelectedItem())
        Push<LimitBreakMaterialDiscardConfirmScene>(Value(Model()));
}

bool LimitBreakItemListScene::Sold() {
    ShowTradeTicketCount();
    Refresh();
    return true;
}

bool LimitBreakItemListScene::OnClickTradeTicket() {
    Push<TradeShopScene>();
    return true;
}

} // namespace Velk
