#pragma once

#include "app/scenes/IApiRequester.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/shops/ShopEnums.h"
#include "engine/render/Camera.h"
#include "engine/render/post/PostEffect.h"
#include "engine/scene/Scene.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class CharacterShop;
class CharacterShopItem;
class CharacterShopViewModel;
class IOutGamePostProcessProfileHandle;
class MapSetting;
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
    /// The town scene shown behind the shop.
    static constexpr std::uint64_t ScoutMapId = 90010004101;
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
    /// The backdrop's scene and camera, once the shop stands in it.
    const Handle<Scene>& Backdrop() const { return m_Scene; }
    const Handle<Camera>& BackdropCamera() const { return m_Camera; }
    /// The hall's own root objects, as it was loaded.
    const std::vector<Handle<SceneObject>>& BackdropRoots() const { return m_BackdropRoots; }

    /// Waits, frame by frame, until this screen is the one on top, and then runs the action.
    Routine WaitResume(Action<> action);
    /// Shows or hides every root object of a scene.
    static void SceneObjectActive(const Handle<Scene>& scene, bool active);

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
    /// Takes the backdrop's camera and map setting, and leaves all of it hidden until the shop stands in it.
    void SetupBackdrop();
    /// From the town to the backdrop, and back.
    void EnterShopStage(const Ptr<PostProcessProfile>& profile);
    void LeaveShopStage();
    /// The hall's own objects and its camera, which the cut scene's stage takes the place of while it plays.
    void SetBackdropActive(bool active);
    static void SetHomeCharactersActive(bool active);

    Ptr<CharacterShop> m_CharacterShop;
    Ptr<CharacterShopViewModel> m_ViewModel;
    CharacterShopItemLabel m_CurrentTab = CharacterShopItemLabel::FreeRarity4;
    /// The offer of the last submitted or completed purchase, refreshed when the screen comes back.
    Ptr<CharacterShopItem> m_PurchasedItem;
    bool m_IsUnmovable = false;
    bool m_IsOnShopStage = false;
    Handle<Scene> m_InGameScene;
    Handle<Scene> m_Scene;
    std::vector<Handle<SceneObject>> m_BackdropRoots;
    /// The town's root objects that were shown when the shop hid them.
    std::vector<Handle<SceneObject>> m_InGameRoots;
    Handle<Camera> m_Camera;
    Handle<MapSetting> m_MapSetting;
    Ptr<IOutGamePostProcessProfileHandle> m_ProfileHandle;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos_Rare4;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos_Rare3;
    std::vector<Ptr<UserCharacterInfo>> m_UserCharacterInfos_Rare2;
};

} // namespace Velk
