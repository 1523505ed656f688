/*
 * Fills the view models behind the trade shop's list and its trade dialog. For the list, a tab
 * choice or a finished trade leads to UpdateSelectTab, which builds all frames anew from the
 * model. For the dialog, slider, plus, minus and max change the count held in the
 * TradeStackableItem, and OnUpdate then derives the shown numbers, colour and button states from
 * it. Setup must come first, as it hands over the model that OnUpdate and ClickMax use without a
 * check.
 */
#include "outgame/shops/TradeShopViewModels.h"

#include "data/items/GeneralItemModel.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

std::string NameOf(const TradeShopItemModel& offer) {
    return offer.Item ? GeneralItemModelExtensions::GetName(*offer.Item) : std::string();
}

std::string LimitText(const TradeShopItemModel& offer) {
    return Format(TextHolder::Get(TextIdPage::MonthNumber), offer.LimitCount);
}

// An offer without an item gets an empty thumbnail view model, not null.
Ptr<ThumbnailViewModel> ThumbnailOf(const TradeShopItemModel& offer) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (offer.Item)
        thumbnail->Setup(offer.Item, /*isPossessionLabel=*/false);
    return thumbnail;
}

} // namespace

VELK_REGISTER(TradeItemFrameViewModel) {}
VELK_REGISTER(TradeItemSelectViewModel) {}
VELK_REGISTER(TradeItemViewModel) {}

void TradeItemFrameViewModel::Setup(const Ptr<TradeShopItemModel>& item, bool interactable, bool disabled) {
    m_Model = item;
    m_Thumbnail.Set(ThumbnailOf(*item));
    m_Title.Set(NameOf(*item));
    m_Rarity.Set(TradeItem::GetRarity(item->TradeTicketId));
    m_NeedCount.Set(item->TradeTicketCount);
    m_LimitCount.Set(LimitText(*item));
    m_InteractableTrade.Set(interactable);
    m_DisableTrade.Set(disabled);
}

void TradeItemSelectViewModel::Setup(const Ptr<TradeItem>& tradeItem) {
    m_Model = tradeItem;
    m_CurrentTab.Set(TradeItem::Rarity::Rare4);
    UpdateSelectTab();
}

void TradeItemSelectViewModel::OnSelectTab(TradeItem::Rarity rarity) {
    m_CurrentTab.Set(rarity);
    UpdateSelectTab();
}

void TradeItemSelectViewModel::UpdateSelectTab() {
    // Cleared before the lookup, so a missing model or a tab without offers ends as an empty list.
    m_TradeItems.Clear();
    const auto* offers = m_Model ? m_Model->GetRarityTradeItems(m_CurrentTab.Get()) : nullptr;
    if (!offers)
        return;
    std::vector<Ptr<TradeItemFrameViewModel>> shown;
    std::vector<Ptr<TradeItemFrameViewModel>> soldOut;
    for (const Ptr<TradeShopItemModel>& offer : *offers) {
        const auto frame = Make<TradeItemFrameViewModel>();
        // Frames are replaced on each rebuild, so their clicks are passed on through this object's
        // own actions, which the scene subscribes to once.
        frame->OnClickDetail.Add(this, [this](const Ptr<TradeShopItemModel>& item) { OnClickDetail(item); });
        frame->OnClickTrade.Add(this, [this](const Ptr<TradeShopItemModel>& item) { OnClickTrade(item); });
        if (offer->LimitCount < 1) {
            frame->Setup(offer, false, true);
            soldOut.push_back(frame);
        } else {
            frame->Setup(offer, m_Model->IsCanTradeItem(*offer), false);
            shown.push_back(frame);
        }
    }
    // Both groups keep the model's order: offers with limits 3, 0, 1, 0 are listed as 3, 1, 0, 0.
    shown.insert(shown.end(), soldOut.begin(), soldOut.end());
    m_TradeItems.AddRange(shown);
}

std::vector<Ptr<TradeItemFrameViewModel>> TradeItemSelectViewModel::Items() const {
    std::vector<Ptr<TradeItemFrameViewModel>> items;
    for (int32_t index = 0; index < m_TradeItems.Count(); ++index)
        items.push_back(m_TradeItems[index]);
    return items;
}

void TradeItemViewModel::Setup(const Ptr<TradeStackableItem>& item) {
    m_Model = item;
    const TradeShopItemModel& offer = *item->Item;
    m_Thumbnail.Set(ThumbnailOf(offer));
    m_ItemName.Set(NameOf(offer));
    m_TradeCount.Set(item->TradeCount);
    m_LimitCountText.Set(LimitText(offer));
    m_Rarity.Set(TradeItem::GetRarity(offer.TradeTicketId));
    // With one trade or none left there is nothing to choose, so the slider is not observed and is
    // switched off.
    if (HasSlider())
        m_Slider.Observe(this, &TradeItemViewModel::OnSliderChanged);
    else
        m_EnableSlider.Set(false);
    OnUpdate();
}

void TradeItemViewModel::OnSliderChanged(float value) {
    if (m_Refreshing || !HasSlider())
        return;
    m_Model->SetRatio(value);
    OnUpdate();
}

void TradeItemViewModel::Increment() {
    if (!HasSlider())
        return;
    m_Model->Increment();
    // Writing the slider notifies OnSliderChanged. The flag makes it return early; otherwise it
    // would set the count again from the ratio just derived from that count.
    m_Refreshing = true;
    m_Slider.Set(m_Model->GetRatio());
    m_Refreshing = false;
    OnUpdate();
}

void TradeItemViewModel::Decrement() {
    if (!HasSlider())
        return;
    m_Model->Decrement();
    m_Refreshing = true;
    m_Slider.Set(m_Model->GetRatio());
    m_Refreshing = false;
    OnUpdate();
}

void TradeItemViewModel::ClickMax() {
    // Works without a slider too; only the write-back of the ratio depends on one.
    m_Model->SetMax();
    if (HasSlider()) {
        m_Refreshing = true;
        m_Slider.Set(m_Model->GetRatio());
        m_Refreshing = false;
    }
    OnUpdate();
}

void TradeItemViewModel::OnUpdate() {
    const int32_t count = m_Model->TradeCount;
    const int32_t limit = m_Model->Item->LimitCount;
    m_TradeCount.Set(count);
    // At count 1 of 3 only plus is enabled, at 3 of 3 only minus, and with a limit of 1 neither.
    m_EnableDecrement.Set(count > 1);
    m_EnableIncrement.Set(count < limit);
    const int32_t need = count * m_Model->Item->TradeTicketCount;
    m_NeedCount.Set(need);
    // Three trades at 20 tickets need 60. With a maximum of 50, the pay count shows 50 in red and
    // trading is off, while the need count stays 60. With exactly 60 the trade is allowed.
    const bool affordable = m_Model->MaxTradeTicketCount >= need;
    m_PayCount.Set(affordable ? need : m_Model->MaxTradeTicketCount);
    m_PayCountColor.Set(affordable ? Color::White() : Color(1, 0, 0, 1));
    m_InteractableTrade.Set(affordable);
}

} // namespace Velk
