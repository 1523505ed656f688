#pragma once

#include "outgame/sale/SaleItemSelectScene.h"

namespace Velk {

class TradeItem;

/// The limit-break materials of the bag, which are not sold but discarded, whole stacks at a time, for trade
/// tickets. The header shows the tickets held and leads to the trade shop.
class LimitBreakItemListScene : public SaleItemSelectScene {
public:
    GeneralItemType ItemType() const override { return GeneralItemType::LimitBreakMaterial; }
    bool IsActiveHeaderFrame(UIOutGameHeaderViewModel::FrameType type) const override;

    const Ptr<TradeItem>& GetTradeItem() const { return m_TradeItem; }

protected:
    Routine OnCreateSceneImpl() override;
    /// Opens the discard confirmation of the selection.
    void Submit() override;

private:
    VELK_REFLECT(LimitBreakItemListScene);

    void ShowTradeTicketCount();
    bool Sold();
    bool OnClickTradeTicket();

    Ptr<TradeItem> m_TradeItem;
};

} // namespace Velk
