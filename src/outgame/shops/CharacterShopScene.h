#pragma once

#include "app/scenes/IApiRequester.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/shops/ShopEnums.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class CharacterShop;
class CharacterShopItem;
class CharacterShopViewModel;
class UserCharacterInfo;

/// What the character shop is opened with.
class CharacterShopSceneParameter final : public Object {
public:
    /// The characters of the offer to select at opening; none selects nothing special.
    std::vector<int32_t> PlayableCharacterIds;
};

/// The character shop, where characters are scouted: the server's offers on five shelves (packages, three rarities
/// and the free offer), each with its price and, for the selected one, why it cannot be bought. An offer is bought
/// after its confirmation, and a purchase ends in the cut scene that shows the characters had.
class CharacterShopScene : public UIScene<CharacterShopSceneParameter>,
                           public IRequireSharedSceneUI,
                           public IHasOutGameHeader,
                           public IApiRequester {
public:
    using Parameter = CharacterShopSceneParameter;
    enum class Event {
        OnShopPurchase = 0,
        ShowEventInfo = 1
    };

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Money;
    }

    const Ptr<CharacterShop>& Shop() const { return m_CharacterShop; }
    const Ptr<CharacterShopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;
    void WatchApiRequest(const Ptr<IFuture<>>& request) override { Request(request); }

private:
    VELK_REFLECT(CharacterShopScene);

    bool ClickBack();
    bool ClickHome();
    bool ShowEventInfo();
    bool OpenBirthdayConfirm(const Value& parameter);
    bool OpenPasswordConfirm(const Value& parameter);
    /// The confirmation's submit, with the offer: it is bought.
    bool OnSubmitPurchase(const Value& offer);
    void OnClickTab(CharacterShopItemLabel label);
    void OnClickPurchase(const Ptr<CharacterShopItem>& item);
    void OnClickDetail(const Ptr<CharacterShopItem>& item);
    void OnPurchased(const Ptr<CharacterShopItem>& item);
    void ForwardTutorialAt(int step);
    /// The character detail's pages for the shelf of a tab: one per offer, from its first character.
    void RebuildCharacterInfos(CharacterShopItemLabel label);
    /// The character detail closed on a character: its offer is selected on the shelf shown.
    bool OnLastSelectedCharacter(const Value& value);

    Ptr<CharacterShop> m_CharacterShop;
    Ptr<CharacterShopViewModel> m_ViewModel;
    CharacterShopItemLabel m_CurrentTab = CharacterShopItemLabel::FreeRarity4;
    /// The offer of the last submitted or completed purchase, refreshed when the screen comes back.
    Ptr<CharacterShopItem> m_PurchasedItem;
    bool m_IsUnmovable = false;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos_Rare4;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos_Rare3;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos_Rare2;
};

} // namespace Velk
