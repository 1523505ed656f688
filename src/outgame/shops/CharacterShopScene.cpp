#include "outgame/shops/CharacterShopScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/webview/UIWebViewScene.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/items/CharacterShopApis.h"
#include "outgame/account/age/AgeInputPopScene.h"
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/shops/CharacterShop.h"
#include "outgame/shops/CharacterShopCutScene.h"
#include "outgame/shops/CharacterShopPopups.h"
#include "outgame/shops/CharacterShopViewModels.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "platform/billing/BillingManager.h"
#include "platform/billing/VelkBillingBase.h"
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
    VELK_SCENE_EVENT(VelkBillingBase::OPEN_BIRTHDAY_CONFIRM, OpenBirthdayConfirm);
    VELK_SCENE_EVENT(VelkBillingBase::OPEN_PASSWORD_CONFIRM, OpenPasswordConfirm);
    VELK_SCENE_EVENT(CharacterShopPurchaseConfirmScene::SceneEvent::Submit, OnSubmitPurchase);
    VELK_SCENE_EVENT(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter, OnLastSelectedCharacter);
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
                                          user ? user->Attribute() : nullptr, Weak<IApiRequester>(this));
    m_CharacterShop->OnPurchased.Add(this, &CharacterShopScene::OnPurchased);
    Ptr<CharacterShop::Selectable> select;
    if (const Ptr<Parameter> param = Param(); param && !param->PlayableCharacterIds.empty())
        select = m_CharacterShop->Find(param->PlayableCharacterIds);
    m_ViewModel = Manage(Make<CharacterShopViewModel>());
    m_ViewModel->OnClickTab.Add(this, [this](CharacterShopItemLabel label) { OnClickTab(label); });
    m_ViewModel->Setup(m_CharacterShop, select);
    m_ViewModel->OnClickPurchase.Add(this, &CharacterShopScene::OnClickPurchase);
    m_ViewModel->OnClickDetail.Add(this, &CharacterShopScene::OnClickDetail);
    m_ViewModel->OnClickTermsOfService.Add(this, [] { UIWebViewScene::ShowSpecifiedCommercialTransactions(); });
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
    // The shop stands still over the town: the player cannot walk while it is open.
    SceneManagement::GameSceneManagerBase::I()->Dispatch(Value(InGameScene::Event::IntoUnMovableScene));
    m_IsUnmovable = true;
}

void CharacterShopScene::FinishImpl() {
    if (std::exchange(m_IsUnmovable, false))
        SceneManagement::GameSceneManagerBase::I()->Dispatch(Value(InGameScene::Event::GoOutUnMovableScene));
}

void CharacterShopScene::OnClickTab(CharacterShopItemLabel label) {
    m_CurrentTab = label;
    ForwardTutorialAt(ToNumber(UITutorialStep::TapScoutTargetTab));
    RebuildCharacterInfos(label);
}

void CharacterShopScene::RebuildCharacterInfos(CharacterShopItemLabel label) {
    if (!m_CharacterShop)
        return;
    const auto fill = [](std::vector<Ptr<UserCharacterInfo>>& infos, const CharacterShop::Collection& shelf) {
        infos.clear();
        for (const Ptr<CharacterShopItem>& item : shelf.GetItems()) {
            const std::vector<Ptr<PlayableCharacterModel>> characters = item->Model->PlayableCharacters();
            if (!characters.empty() && characters.front())
                infos.push_back(Make<UserCharacterInfo>(characters.front()));
        }
    };
    switch (label) {
    case CharacterShopItemLabel::FreeRarity4:
    case CharacterShopItemLabel::Rarity4:
        fill(m_UserCharacterInfos_Rare4, *m_CharacterShop->Rare4);
        break;
    case CharacterShopItemLabel::Rarity3:
        fill(m_UserCharacterInfos_Rare3, *m_CharacterShop->Rare3);
        break;
    case CharacterShopItemLabel::Rarity2:
        fill(m_UserCharacterInfos_Rare2, *m_CharacterShop->Rare2);
        break;
    default:
        break;
    }
}

void CharacterShopScene::ForwardTutorialAt(int step) {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial && tutorial->CurrentStepIs(static_cast<UITutorialStep>(step)))
        if (const Ptr<UITutorial> running = tutorial->GetUITutorial())
            running->ForwardStep();
}

void CharacterShopScene::OnClickPurchase(const Ptr<CharacterShopItem>& item) {
    if (!item || !IsActive())
        return;
    const auto param = Make<CharacterShopPurchaseConfirmScene::Parameter>();
    param->Shop = m_CharacterShop;
    param->Item = item;
    if (item->IsFree() || item->Model->IsMoneyPayment) {
        Push<CharacterShopPurchaseConfirmScene>(Value(param));
        return;
    }
    // A store purchase needs the player's birthday first.
    VelkBillingBase::ConfirmBirthDay()->ObserveSuccess(
        this, [this, param] { Push<CharacterShopPurchaseConfirmScene>(Value(param)); });
}

void CharacterShopScene::OnClickDetail(const Ptr<CharacterShopItem>& item) {
    if (!item || !IsActive())
        return;
    const auto& ids = item->Model->PlayableCharacterIds;
    const std::vector<Ptr<PlayableCharacterModel>> characters = item->Model->PlayableCharacters();
    const bool tutorial = GameManager::IsValid() && GameManager::I()->IsTutorialExecute();
    if (ids.size() != 1 && !tutorial) {
        Push<CharacterShopPackageDetailScene>(Value(item));
        return;
    }
    if (characters.empty() || !characters.front())
        return;
    const auto param = Make<DetailPopParameterCharacter>();
    if (tutorial) {
        param->infoList = std::vector<Ptr<UserCharacterInfo>>{Make<UserCharacterInfo>(characters.front())};
        param->initialIndex = 0;
        Push<PartyDetailPopupSceneCharacter>(Value(param));
        return;
    }
    // The detail pages through the shelf shown; the packages' tab keeps the pages it had.
    switch (m_CurrentTab) {
    case CharacterShopItemLabel::FreeRarity4:
    case CharacterShopItemLabel::Rarity4:
        m_UserCharacterInfos = m_UserCharacterInfos_Rare4;
        break;
    case CharacterShopItemLabel::Rarity3:
        m_UserCharacterInfos = m_UserCharacterInfos_Rare3;
        break;
    case CharacterShopItemLabel::Rarity2:
        m_UserCharacterInfos = m_UserCharacterInfos_Rare2;
        break;
    default:
        break;
    }
    const auto shown = std::ranges::find_if(m_UserCharacterInfos, [&](const Ptr<UserCharacterInfo>& info) {
        return info && info->PlayableCharacter && info->PlayableCharacter->PlayableCharacterId == ids.front();
    });
    if (shown == m_UserCharacterInfos.end()) {
        // A character that the pages lack is shown alone.
        param->infoList = std::vector<Ptr<UserCharacterInfo>>{Make<UserCharacterInfo>(characters.front())};
        param->initialIndex = 0;
    } else {
        param->infoList = m_UserCharacterInfos;
        param->initialIndex = static_cast<int32_t>(shown - m_UserCharacterInfos.begin());
    }
    Push<PartyDetailPopupSceneCharacter>(Value(param));
}

bool CharacterShopScene::OnLastSelectedCharacter(const Value& value) {
    const auto info = value.AsOr<Ptr<UserCharacterInfo>>(nullptr);
    if (!info || !info->PlayableCharacter || !m_CharacterShop)
        return true;
    Ptr<CharacterShop::Collection> shelf;
    switch (m_CurrentTab) {
    case CharacterShopItemLabel::FreeRarity4:
        shelf = m_CharacterShop->Free;
        break;
    case CharacterShopItemLabel::Rarity4:
        shelf = m_CharacterShop->Rare4;
        break;
    case CharacterShopItemLabel::Rarity3:
        shelf = m_CharacterShop->Rare3;
        break;
    case CharacterShopItemLabel::Rarity2:
        shelf = m_CharacterShop->Rare2;
        break;
    default:
        return true;
    }
    // A character that the shelf does not sell clears its selection; the list keeps its last offer for the buttons.
    Ptr<CharacterShop::Selectable> found;
    for (const Ptr<CharacterShop::Selectable>& entry : *shelf) {
        const auto& ids = entry->Model->Model->PlayableCharacterIds;
        if (!ids.empty() && ids.front() == info->PlayableCharacter->PlayableCharacterId) {
            found = entry;
            break;
        }
    }
    shelf->Select(found);
    return true;
}

bool CharacterShopScene::OnSubmitPurchase(const Value& offer) {
    if (!offer.Is<Ptr<CharacterShopItem>>())
        return true;
    m_PurchasedItem = offer.As<Ptr<CharacterShopItem>>();
    m_CharacterShop->Purchase(m_PurchasedItem);
    return true;
}

void CharacterShopScene::OnPurchased(const Ptr<CharacterShopItem>& item) {
    const auto param = Make<CharacterShopCutScene::Parameter>();
    param->Models = item->Model->PlayableCharacters();
    Push<CharacterShopCutScene>(Value(param));
    SceneManagement::GameSceneManagerBase::I()->Dispatch(Value(Event::OnShopPurchase));
    m_PurchasedItem = item;
    ForwardTutorialAt(ToNumber(UITutorialStep::TapScoutConfirmOk));
}

void CharacterShopScene::ResumeImpl() {
    if (!m_PurchasedItem)
        return;
    m_CharacterShop->RefreshItem(std::exchange(m_PurchasedItem, nullptr));
    RebuildCharacterInfos(m_CurrentTab);
}

bool CharacterShopScene::OpenBirthdayConfirm(const Value& parameter) {
    return OpenScreen<AgeInputPopScene>(parameter);
}

bool CharacterShopScene::OpenPasswordConfirm(const Value& parameter) {
    return OpenScreen<PasswordInputFieldDialogScene>(parameter);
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
