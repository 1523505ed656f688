/*
 * Builds the sell request from the list's selection and handles the sale's success. The request
 * carries a callback into OnSold, which updates the home town if this screen wants that, notifies
 * listeners, plays the sound and dispatches the refresh event. The scene answers that event by
 * calling CompleteSale, which swaps the list object. A list pointer taken before a sale therefore
 * refers to the old list afterwards.
 */
#include "outgame/sale/SaleItemSelect.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "ingame/map/MapManager.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelectScene.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

SaleItemSelect::SaleItemSelect(GeneralItemType type, int32_t maxSelectCount, bool isUpdateHomeMotions)
    : m_Type(type), m_SaleItemList(Make<SaleItemList>(type, maxSelectCount)),
      m_IsUpdateHomeMotions(isUpdateHomeMotions) {}

int32_t SaleItemSelect::CurrentSelectCount() const {
    return m_SaleItemList->SelectedCount();
}

int32_t SaleItemSelect::UserMoney() {
    return SaleItemList::Money();
}

Ptr<BagSellApi> SaleItemSelect::CreateSellApi() {
    // Entries without a user item record are left out, so the request can hold fewer items than
    // the selection count.
    const auto api = Make<BagSellApi>();
    for (const Ptr<ProvidableItemInfo>& entry : m_SaleItemList->SelectedItems())
        if (const Ptr<UserGeneralItemModel> item = entry->GetUserGeneralItemModel())
            api->Param->UserGeneralItems.push_back(item);
    api->OnSuccess.Add(this, &SaleItemSelect::OnSold);
    return api;
}

void SaleItemSelect::UpdateHomeMotions(const Ptr<BagSellResponse>& response) {
    // IsValid has to come before the first use of the map manager's instance.
    if (!response || response->HomeMotions.empty() || !MapManager::IsValid() || !MapManager::I()->IsHome())
        return;
    if (const Handle<HomeController> home = MapManager::I()->GetHomeController()) {
        home->UpdateHomeMotions({response->HomeMotions.begin(), response->HomeMotions.end()});
        home->RequestRefreshNPC();
    }
}

void SaleItemSelect::OnSold(const Ptr<BagSellResponse>& response) {
    if (m_IsUpdateHomeMotions)
        UpdateHomeMotions(response);
    // Listeners are told before the refresh event is dispatched, so at this point the model still
    // holds the list that was sold from.
    OnAtrributeChanged(Ptr<SaleItemSelect>(this));
    SoundManager::PlaySEforUX(SALE_SOUND);
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(SaleItemSelectScene::Event::OnRefresh);
}

void SaleItemSelect::CompleteSale() {
    // The new list is built before the assignment releases the old one, so the old limit can still
    // be read here. Selection and callbacks added to the old list do not carry over; whoever
    // listens must attach again.
    m_SaleItemList = Make<SaleItemList>(m_Type, m_SaleItemList->SelectLimitCount());
}

std::string SaleItemSelect::GetSelectTypeString() const {
    switch (m_Type) {
    case GeneralItemType::Weapon:
        return TextHolder::CommonTxt(TextIdCommon::Weapon);
    case GeneralItemType::Accessory:
        return TextHolder::CommonTxt(TextIdCommon::Accessories);
    case GeneralItemType::MountMonster:
        return TextHolder::CommonTxt(TextIdCommon::Buddy);
    case GeneralItemType::OptionMonster:
        return TextHolder::CommonTxt(TextIdCommon::Minion);
    case GeneralItemType::LimitBreakMaterial:
        return TextHolder::ButtonTxt(TextIdButton::LimitbreakMaterial);
    case GeneralItemType::PlayableCharacter:
        return TextHolder::CommonTxt(TextIdCommon::Character);
    // Kinds without a case of their own, such as materials and tickets, share the general item
    // label.
    default:
        return TextHolder::CommonTxt(TextIdCommon::Item);
    }
}

} // namespace Velk
