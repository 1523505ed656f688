#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/shops/TradeItem.h"

namespace Velk {

class TradeItemSelectViewModel;
class TradeItemViewModel;

/// The trade shop: the offers of one kind of trade ticket at a time on three tabs, the tickets held in the header,
/// and a trade dialog for an offer. A lineup past its reload time is fetched again instead of traded, and the player
/// is told so.
class TradeShopScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    VELK_MEMBER_ENUM(Event, OnEndTradeItem = 0, OnExpiredTrade = 1);

    static constexpr const char* LAYOUT = "New/ChangeItem/UIChangeItemTop";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title ||
               type == UIOutGameHeaderViewModel::FrameType::TradeTicket;
    }
    bool HideUIOnPause() const override { return false; }

    const Ptr<TradeItem>& GetTradeItem() const { return m_TradeItem; }
    const Ptr<TradeItemSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;

private:
    VELK_REFLECT(TradeShopScene);

    Routine RequestTradeItemList(Action<> onComplete);
    void UpdateHeader();
    void UpdateTradeItemList();
    void OnClickDetail(const Ptr<TradeShopItemModel>& item);
    void OnClickTrade(const Ptr<TradeShopItemModel>& item);
    bool OnEndTradeItem(const Value& value);
    bool OnExpiredTrade();
    bool ClickBack();

    Ptr<TradeItem> m_TradeItem;
    Ptr<TradeItemSelectViewModel> m_ViewModel;
    Ptr<TradeStackableItem> m_ExchangeCompletedItem;
};

/// What the trade dialog opens with: the shop's model and the offer being traded.
class TradeItemDialogSceneParameter final : public Object {
public:
    Ptr<Velk::TradeItem> TradeItem;
    Ptr<TradeStackableItem> Item;

private:
    VELK_REFLECT(TradeItemDialogSceneParameter);
};

/// How many times to trade one offer, by slider or plus and minus; the trade is sent only before the reload.
class TradeItemDialogScene : public PopupScene<TradeItemDialogSceneParameter> {
public:
    using Parameter = TradeItemDialogSceneParameter;
    static constexpr const char* LAYOUT = "New/ChangeItem/DialogBase_W920_H626_ChangeItem";

    const Ptr<TradeItemViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(TradeItemDialogScene);

    void OnSubmit();

    Ptr<TradeItemViewModel> m_ViewModel;
};

} // namespace Velk
