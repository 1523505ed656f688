/*
 * Runs the trade shop screen and its trade dialog, both working on one shared TradeItem model. The
 * screen fetches the lineup into that model and shows it through a list view model, whose clicks
 * come back here. A trade click pushes the dialog, which sends the request, updates the model and
 * then dispatches an event to the shop. The shop's handler refreshes header and list and keeps the
 * traded offer until the scene resumes, which is when the completion message appears.
 */
#include "outgame/shops/TradeShopScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/items/GeneralItemModel.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/shops/TradeShopViewModels.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = 0;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(TradeShopScene) {
    VELK_SCENE_EVENT(TradeShopScene::Event::OnEndTradeItem, OnEndTradeItem);
    VELK_SCENE_EVENT(TradeShopScene::Event::OnExpiredTrade, OnExpiredTrade);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(TradeItemDialogSceneParameter) {}
VELK_REGISTER(TradeItemDialogScene) {}

std::string TradeShopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::ChangeItem);
}

Routine TradeShopScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_TradeItem = Make<TradeItem>();
    // The answer is written into m_TradeItem, so the model is made first. Waiting here lets the
    // view model's Setup below build its list from the fetched lineup.
    co_await RequestTradeItemList({});
    UpdateHeader();
    m_ViewModel = Manage(Make<TradeItemSelectViewModel>());
    m_ViewModel->Setup(m_TradeItem);
    m_ViewModel->OnClickDetail.Add(this, &TradeShopScene::OnClickDetail);
    m_ViewModel->OnClickTrade.Add(this, &TradeShopScene::OnClickTrade);
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

Routine TradeShopScene::RequestTradeItemList(Action<> onComplete) {
    const auto answer = Request(Make<TradeShopListApi>());
    co_await answer;
    // A refused list leaves the lineup as it was: the request has told the player.
    if (!answer->Failed() && answer->GetValue())
        m_TradeItem->UpdateTradeItemLineup(*answer->GetValue());
    // The first load passes an empty action because there is no list to refresh yet; a reload
    // passes UpdateTradeItemList.
    if (onComplete)
        onComplete();
}

void TradeShopScene::UpdateHeader() {
    if (const auto header = Manager() ? Manager()->GetComponent<UIOutGameHeaderController>() : nullptr)
        header->UpdateTradeTicketCount(m_TradeItem->TradeTicketRare2Count, m_TradeItem->TradeTicketRare3Count,
                                       m_TradeItem->TradeTicketRare4Count);
}

void TradeShopScene::UpdateTradeItemList() {
    if (m_ViewModel)
        m_ViewModel->UpdateSelectTab();
    CommonDialogParam::Ok(TextHolder::ButtonTxt(TextIdButton::OK3),
                          TextHolder::SystemTxt(TextIdSystem::TradeShopLineupChanged))
        ->Show();
}

void TradeShopScene::OnClickDetail(const Ptr<TradeShopItemModel>& item) {
    if (item && item->Item)
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(InGameScene::Event::DetailItem, Value(item->Item));
}

void TradeShopScene::OnClickTrade(const Ptr<TradeShopItemModel>& item) {
    if (!item)
        return;
    // Checked at the click so that an outdated offer opens no dialog. The dialog checks again on
    // submit, since the time can run out while it is open.
    if (!m_TradeItem->IsPossibleTradeTime()) {
        OnExpiredTrade();
        return;
    }
    const auto parameter = Make<TradeItemDialogScene::Parameter>();
    parameter->TradeItem = m_TradeItem;
    // Each click wraps the offer in a new object, so a count chosen in an earlier dialog is not
    // carried over.
    parameter->Item = Make<TradeStackableItem>(item);
    Push<TradeItemDialogScene>(Value(parameter));
}

bool TradeShopScene::OnExpiredTrade() {
    StartRoutine(RequestTradeItemList({this, &TradeShopScene::UpdateTradeItemList}));
    return true;
}

bool TradeShopScene::OnEndTradeItem(const Value& value) {
    // UpdateHeader reads the ticket counts from the model, so they are refreshed first.
    m_TradeItem->UpdateTradeTicketCount();
    UpdateHeader();
    if (m_ViewModel)
        m_ViewModel->UpdateSelectTab();
    // Held for ResumeImpl, because the dialog sends this event before it closes. A value of
    // another type becomes null and leads to no message.
    m_ExchangeCompletedItem = value.AsOr<Ptr<TradeStackableItem>>(nullptr);
    return true;
}

void TradeShopScene::ResumeImpl() {
    // Reading the member also empties it, so a later resume without a new trade shows no second
    // message.
    const Ptr<TradeStackableItem> traded = std::exchange(m_ExchangeCompletedItem, nullptr);
    if (!traded || !traded->Item)
        return;
    const std::string itemName =
        traded->Item->Item ? GeneralItemModelExtensions::GetName(*traded->Item->Item) : std::string();
    CommonDialogParam::Ok(TextHolder::HeadingTxt(TextIdHeading::ChangeItemCompletion),
                          Format(TextHolder::SystemTxt(TextIdSystem::ExchangeCompleted),
                                 TradeItem::GetTicketName(traded->Item->TradeTicketId), itemName, traded->TradeCount))
        ->Show();
}

bool TradeShopScene::ClickBack() {
    Escape();
    return true;
}

void TradeItemDialogScene::StartImpl() {
    m_ViewModel = Manage(Make<TradeItemViewModel>());
    m_ViewModel->Setup(Param()->Item);
    m_ViewModel->OnSubmit.Add(this, &TradeItemDialogScene::OnSubmit);
    UI()->Load(LAYOUT, false, 50)->SetViewModel(m_ViewModel);
}

void TradeItemDialogScene::OnSubmit() {
    const Ptr<Parameter> parameter = Param();
    if (!parameter->TradeItem->IsPossibleTradeTime()) {
        AppGameSceneManager::I()->Dispatch(TradeShopScene::Event::OnExpiredTrade);
        Complete();
        return;
    }
    const Ptr<TradeStackableItem> item = parameter->Item;
    Request(item->CreateTradeApi())
        ->ObserveSuccess(Action<Ptr<TradeShopTradeResponse>>(this, [this, parameter, item](const auto& answer) {
            // An answer without a body leaves the offer as it was, but the event still goes out
            // and the dialog still closes. The update comes before the event because the shop
            // rebuilds its list from this same model.
            if (answer)
                parameter->TradeItem->UpdateTradeItem(answer->Item);
            AppGameSceneManager::I()->Dispatch(TradeShopScene::Event::OnEndTradeItem, Value(item));
            Complete();
        }));
}

} // namespace Velk
