#include "outgame/shops/CharacterShopScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "net/endpoints/items/CharacterShopApis.h"
#include "outgame/shops/CharacterShop.h"
#include "outgame/shops/CharacterShopViewModels.h"
#include "platform/billing/BillingManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/CharacterShop/UICharacterShop";
constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(CharacterShopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT(CharacterShopScene::Event::ShowEventInfo, ShowEventInfo);
}
VELK_REGISTER(CharacterShopSceneParameter) {}

std::string CharacterShopScene::Title() const {
    return TextHolder::CommonTxt(TextIdCommon::Scout);
}

Routine CharacterShopScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    const bool billing = BillingManager::IsValid();
    if (billing) {
        // A failure is the billing manager's to report; the shop goes on with the server's prices.
        const auto connected = BillingManager::I()->IsServiceConnected(true);
        co_await WaitUntil([connected] { return connected->Completed(); });
    }
    const auto answer = Request(Make<CharacterShopListApi>());
    const auto details = billing ? BillingManager::I()->SetupSkuDetailList() : nullptr;
    co_await answer;
    if (details)
        co_await WaitUntil([details] { return details->Completed(); });
    const Ptr<CharacterShopListResponse> response = !answer->Failed() ? answer->GetValue() : nullptr;
    if (!response) {
        // The network layer has told the player; there is no shop to show.
        Complete();
        co_return;
    }
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    m_CharacterShop = Make<CharacterShop>(response->CharacterShopShelves, response->CharacterShopFreeShelf,
                                          user ? user->Attribute() : nullptr);
    Ptr<CharacterShop::Selectable> select;
    if (const Ptr<Parameter> param = Param(); param && !param->PlayableCharacterIds.empty())
        select = m_CharacterShop->Find(param->PlayableCharacterIds);
    m_ViewModel = Manage(Make<CharacterShopViewModel>());
    m_ViewModel->OnClickTab.Add(this, [this](CharacterShopItemLabel label) { OnClickTab(label); });
    m_ViewModel->Setup(m_CharacterShop, select);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void CharacterShopScene::OnClickTab(CharacterShopItemLabel label) {
    m_CurrentTab = label;
}

bool CharacterShopScene::ClickBack() {
    if (IsActive())
        Escape();
    return true;
}

bool CharacterShopScene::ClickHome() {
    Complete();
    return true;
}

bool CharacterShopScene::ShowEventInfo() {
    return true;
}

} // namespace Velk
