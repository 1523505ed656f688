/*
 * Holds the state that the trade shop's layouts show, as named properties, and the actions through
 * which their clicks leave. A click on a frame goes to the list view model and from there to the
 * scene; a submit in the dialog goes straight to the dialog scene. The view models send no
 * requests themselves. Each one needs its Setup before it has an offer or lineup to show.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/math/Color.h"
#include "outgame/shops/TradeItem.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

/// One offer of the trade shop's list: the item, its price in tickets and the trades left.
class TradeItemFrameViewModel final : public VelkViewModel {
public:
    // The item must not be null. The two flags are separate: a sold-out offer is passed as false
    // and true, while one with trades left has disabled false and is interactable only if the
    // model lets it be traded.
    void Setup(const Ptr<TradeShopItemModel>& item, bool interactable, bool disabled);

    std::string Title() const { return m_Title.Get(); }
    int32_t NeedCount() const { return m_NeedCount.Get(); }
    // Formatted text ready to show, not the bare number.
    std::string LimitCount() const { return m_LimitCount.Get(); }
    bool InteractableTrade() const { return m_InteractableTrade.Get(); }
    bool DisableTrade() const { return m_DisableTrade.Get(); }
    const Ptr<TradeShopItemModel>& Model() const { return m_Model; }

    // Both actions carry the offer itself, so a listener needs no reference to the frame.
    Action<Ptr<TradeShopItemModel>> OnClickDetail;
    Action<Ptr<TradeShopItemModel>> OnClickTrade;

    VELK_EVENT(TapItemEvent) { ClickThumbnail(); }
    VELK_EVENT(ClickTrade) { OnClickTrade(m_Model); }
    void ClickThumbnail() { OnClickDetail(m_Model); }

private:
    VELK_REFLECT(TradeItemFrameViewModel);

    Ptr<TradeShopItemModel> m_Model;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Title{this, "Title"};
    Property<TradeItem::Rarity> m_Rarity{this, "Rarity", TradeItem::Rarity::Unknown};
    Property<int32_t> m_NeedCount{this, "NeedCount"};
    Property<std::string> m_LimitCount{this, "LimitCount"};
    Property<bool> m_InteractableTrade{this, "InteractableTrade"};
    Property<bool> m_DisableTrade{this, "DisableTrade"};
};

/// The trade shop's list: the offers of the ticket kind of the tab on show, sold-out ones last.
class TradeItemSelectViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<TradeItem>& tradeItem);
    void OnSelectTab(TradeItem::Rarity rarity);
    // Replaces every frame, so frames taken from an earlier Items() call no longer belong to the
    // list.
    void UpdateSelectTab();
    void UpdateLineup() { UpdateSelectTab(); }

    TradeItem::Rarity CurrentTab() const { return m_CurrentTab.Get(); }
    std::vector<Ptr<TradeItemFrameViewModel>> Items() const;

    Action<Ptr<TradeShopItemModel>> OnClickDetail;
    Action<Ptr<TradeShopItemModel>> OnClickTrade;

    // The number is cast as it stands, so it must be a TradeItem::Rarity value. If the model has
    // no offers for it, the list is empty.
    VELK_EVENT(Tab, int32_t rarity) { OnSelectTab(static_cast<TradeItem::Rarity>(rarity)); }

private:
    VELK_REFLECT(TradeItemSelectViewModel);

    Ptr<TradeItem> m_Model;
    // Setup sets this tab again, so a repeated Setup leaves the player's chosen tab.
    Property<TradeItem::Rarity> m_CurrentTab{this, "CurrentTab", TradeItem::Rarity::Rare4};
    Collection<TradeItemFrameViewModel> m_TradeItems{this, "TradeItems"};
};

/// The trade dialog: the item, how many times to trade it by slider, plus and minus, and the tickets it takes, in red
/// when the player cannot pay them.
class TradeItemViewModel final : public VelkViewModel {
public:
    // Neither the item nor the offer inside it may be null, as both are dereferenced.
    void Setup(const Ptr<TradeStackableItem>& item);
    // Must run after each change to the model's count, since nothing else brings the shown values
    // up to date.
    void OnUpdate();

    int32_t TradeCount() const { return m_TradeCount.Get(); }
    bool EnableSlider() const { return m_EnableSlider.Get(); }
    float Slider() const { return m_Slider.Get(); }
    // Writes through the property, so an observed slider reacts as it does to a drag.
    void SetSlider(float value) { m_Slider.Set(value); }
    bool EnableDecrement() const { return m_EnableDecrement.Get(); }
    bool EnableIncrement() const { return m_EnableIncrement.Get(); }
    int32_t PayCount() const { return m_PayCount.Get(); }
    Color PayCountColor() const { return m_PayCountColor.Get(); }
    int32_t NeedCount() const { return m_NeedCount.Get(); }
    bool InteractableTrade() const { return m_InteractableTrade.Get(); }

    // Carries no arguments: the dialog scene already has the offer in its parameter.
    Action<> OnSubmit;

    VELK_EVENT(Decrement);
    VELK_EVENT(Increment);
    VELK_EVENT(ClickMax);
    VELK_EVENT(Submit) { OnSubmit(); }

private:
    VELK_REFLECT(TradeItemViewModel);

    // True from two trades left upwards, so a limit of 1 or 0 gives false. The null checks let it
    // be asked before Setup.
    bool HasSlider() const { return m_Model && m_Model->Item && m_Model->Item->LimitCount > 1; }
    void OnSliderChanged(float value);

    // The same object as the dialog parameter's Item, so the count set here is in the object from
    // which OnSubmit creates its request.
    Ptr<TradeStackableItem> m_Model;
    // True only while this class writes the slider itself, so that OnSliderChanged can ignore the
    // change.
    bool m_Refreshing = false;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<int32_t> m_TradeCount{this, "TradeCount"};
    Property<std::string> m_LimitCountText{this, "LimitCountText"};
    Property<bool> m_EnableSlider{this, "EnableSlider", true};
    Property<float> m_Slider{this, "Slider"};
    Property<bool> m_EnableDecrement{this, "EnableDecrement"};
    Property<bool> m_EnableIncrement{this, "EnableIncrement"};
    Property<TradeItem::Rarity> m_Rarity{this, "Rarity", TradeItem::Rarity::Unknown};
    Property<int32_t> m_PayCount{this, "PayCount"};
    Property<Color> m_PayCountColor{this, "PayCountColor", Color::White()};
    Property<int32_t> m_NeedCount{this, "NeedCount"};
    Property<bool> m_InteractableTrade{this, "InteractableTrade"};
};

} // namespace Velk
