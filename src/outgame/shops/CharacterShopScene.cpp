/*
 * Runs the character shop: it fetches the offers, shows a hall in place of the town, and leads an
 * offer through confirmation, purchase and cut scene. OnCreateSceneImpl loads everything and ends
 * in EnterShopStage; FinishImpl calls LeaveShopStage, which uses two flags to undo what was
 * entered. A purchase passes through OnClickPurchase, the confirmation popup and OnSubmitPurchase,
 * and CharacterShop then reports it to OnPurchased. m_PurchasedItem carries the offer on to
 * ResumeImpl, which refreshes it. The current tab decides which characters the detail popup pages
 * through and which shelf follows its last selection.
 */
#include "outgame/shops/CharacterShopScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/systemui/webview/UIWebViewScene.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "net/endpoints/items/CharacterShopApis.h"
#include "outgame/account/age/AgeInputPopScene.h"
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"
#include "outgame/home/field/HomeController.h"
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
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/CharacterShop/UICharacterShop";
constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;
constexpr const char* PROFILE = "Graphics/UIMapSetting/UI_Profile";
constexpr int32_t MUSIC = 17;
constexpr float CLOSING_FADE_TIME = 0.3F;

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

// A coroutine that starts loads early and awaits them late, so that they overlap. Nothing of the
// town is touched before EnterShopStage at the end, so an early return leaves no stage to undo.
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
    // Started before the list request is awaited, so the two waits overlap. Without billing it
    // stays null and is not waited for.
    const auto details = billing ? BillingManager::I()->SetupSkuDetailList() : nullptr;
    co_await answer;
    if (details)
        co_await WaitUntil([details] { return details->Completed(); });
    // A failed answer and an answer without a value both become null here and close the screen.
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
    // Stays null when the caller asked for no characters; Setup then gets no offer to select.
    Ptr<CharacterShop::Selectable> select;
    if (const Ptr<Parameter> param = Param(); param && !param->PlayableCharacterIds.empty())
        select = m_CharacterShop->Find(param->PlayableCharacterIds);
    m_ViewModel = Manage(Make<CharacterShopViewModel>());
    // Hooked up before Setup, so that a tab change raised while Setup runs already reaches
    // OnClickTab, which sets m_CurrentTab and fills that tab's character list.
    m_ViewModel->OnClickTab.Add(this, [this](CharacterShopItemLabel label) { OnClickTab(label); });
    m_ViewModel->Setup(m_CharacterShop, select);
    m_ViewModel->OnClickPurchase.Add(this, &CharacterShopScene::OnClickPurchase);
    m_ViewModel->OnClickDetail.Add(this, &CharacterShopScene::OnClickDetail);
    m_ViewModel->OnClickTermsOfService.Add(this, [] { UIWebViewScene::ShowSpecifiedCommercialTransactions(); });
    layout->SetViewModel(m_ViewModel);
    // Loaded additively, so the town stays loaded beneath and can simply be switched back on.
    // Without a resource manager there is no hall, and the shop opens over the visible town.
    const Ptr<IFuture<bool>> backdrop =
        ResourceManager::IsValid()
            ? ResourceManager::I()->LoadScene(AssetPath::TownScene::NameData(ScoutMapId), LoadSceneMode::Additive)
            : nullptr;
    // Map scenes are named by their id padded to eleven digits: 42 becomes "00000000042".
    // SetupBackdrop finds the hall the same way.
    if (MapManager::IsValid())
        m_InGameScene = Scene::Find(Format("{0:D11}", MapManager::I()->MapId()));
    const Ptr<AssetRequest> profile = Resources::LoadAsync<PostProcessProfile>(PROFILE);
    co_await profile;
    // The town is hidden only after this wait, so that the hall never shows without the shop's UI.
    // The header may be null and then does not count.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
    if (backdrop) {
        co_await backdrop;
        SetupBackdrop();
    }
    EnterShopStage(profile->Result<PostProcessProfile>());
}

// Finds the hall's camera and map setting among its root objects, taking the first of each, and
// hides the hall until EnterShopStage shows it.
void CharacterShopScene::SetupBackdrop() {
    m_Scene = Scene::Find(Format("{0:D11}", ScoutMapId));
    if (!m_Scene)
        return;
    for (const Handle<SceneObject>& root : m_Scene->Roots()) {
        if (!m_Camera)
            if (const Handle<Camera> camera = root->GetComponent<Camera>()) {
                m_Camera = camera;
                root->SetActive(false);
            }
        if (!m_MapSetting)
            m_MapSetting = root->GetComponent<MapSetting>();
    }
    SceneObjectActive(m_Scene, false);
    // Remembered now, while the scene holds just what was loaded with it. SetBackdropActive works
    // from this list, not from the scene's roots at the time of its call.
    m_BackdropRoots = m_Scene->Roots();
}

void CharacterShopScene::SetBackdropActive(bool active) {
    // Only the hall's own objects: what others stand in the scene while it is the active one stays as it is.
    for (const Handle<SceneObject>& root : m_BackdropRoots)
        if (root)
            root->SetActive(active);
    if (m_Camera)
        m_Camera->GetSceneObject()->SetActive(active);
}

// Looks once per frame; when the screen is active already, the action runs without waiting.
Routine CharacterShopScene::WaitResume(Action<> action) {
    while (!IsActive())
        co_await NextFrame();
    action();
}

// A null scene is skipped, so callers may pass m_InGameScene even when the town's scene was not
// found. This switches whatever roots the scene has at the time of the call, unlike
// SetBackdropActive.
void CharacterShopScene::SceneObjectActive(const Handle<Scene>& scene, bool active) {
    if (!scene)
        return;
    for (const Handle<SceneObject>& root : scene->Roots())
        root->SetActive(active);
}

// Works in two parts, each with its own flag for LeaveShopStage. The first, under m_IsUnmovable,
// holds the player still and changes the music, and runs in any case. The second, under
// m_IsOnShopStage, swaps the town for the hall and needs m_Scene.
void CharacterShopScene::EnterShopStage(const Ptr<PostProcessProfile>& profile) {
    // The shop stands still over the town: the player cannot walk while it is open.
    SetHomeCharactersActive(false);
    SceneManagement::GameSceneManagerBase::I()->Dispatch(Value(InGameScene::Event::IntoUnMovableScene));
    m_IsUnmovable = true;
    SoundManager::PushFieldSoundState(FieldMusicPlayer::States::UXScene);
    SoundManager::PushMusic(MUSIC);
    if (!m_Scene)
        return;
    m_IsOnShopStage = true;
    // What of the town was hidden already stays hidden when it comes back.
    m_InGameRoots.clear();
    // Must run before the town is hidden, since afterwards no root would count as active. With
    // root A active and B inactive, only A is recorded, and only A is switched on again when the
    // shop closes.
    if (m_InGameScene)
        for (const Handle<SceneObject>& root : m_InGameScene->Roots())
            if (root->IsActiveSelf())
                m_InGameRoots.push_back(root);
    SceneObjectActive(m_InGameScene, false);
    SceneObjectActive(m_Scene, true);
    // Showing all roots has switched the hall's camera on as well. It goes off again here and
    // comes on as the last step, when the main camera is off and the hall's look is in place.
    if (m_Camera)
        m_Camera->GetSceneObject()->SetActive(false);
    // Paired with the Resume() in LeaveShopStage.
    if (GameManager::IsValid())
        GameManager::I()->Pause(false);
    Scene::SetActive(m_Scene);
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(false);
    if (m_MapSetting) {
        // The profile has to be in the setting before the setting is pushed below, so that the
        // push already finds the shop's look.
        if (const Handle<MapSettingFadeParam> look = m_MapSetting->DefaultParam(); look && profile)
            look->OverrideProfile(profile);
        // The handle is kept because LeaveShopStage needs it to pop this same setting.
        if (GraphicsManager::IsValid())
            m_ProfileHandle = GraphicsManager::I()->PushOutGameMapSetting(m_MapSetting);
        m_MapSetting->ResetPlacementRoots();
    }
    if (m_Camera)
        m_Camera->GetSceneObject()->SetActive(true);
}

// Undoes EnterShopStage. Each flag is cleared as it is read, so its block runs at most once per
// entry, and a screen that closes before entering skips both blocks and runs only the steps after
// them.
void CharacterShopScene::LeaveShopStage() {
    if (std::exchange(m_IsUnmovable, false)) {
        SoundManager::ExitFieldSoundState();
        SoundManager::ExitMusic();
    }
    if (std::exchange(m_IsOnShopStage, false)) {
        SceneObjectActive(m_Scene, false);
        // Only the roots recorded on entry come back. A root that was destroyed while the shop was
        // open has an empty handle and is passed over.
        for (const Handle<SceneObject>& root : std::exchange(m_InGameRoots, {}))
            if (root)
                root->SetActive(true);
        if (m_InGameScene)
            Scene::SetActive(m_InGameScene);
        if (m_ProfileHandle && GraphicsManager::IsValid())
            GraphicsManager::I()->PopOutGameMapSetting(m_ProfileHandle);
        m_ProfileHandle = nullptr;
        if (CameraManager::IsValid())
            CameraManager::I()->SetMainCamereEnabled(true);
        if (GameManager::IsValid())
            GameManager::I()->Resume();
        // The fade-in belongs to the swap from hall to town, so it is left out when the hall was
        // never shown.
        if (UIManager::IsValid())
            if (const Handle<UIFade> fade = UIManager::I()->Fade())
                fade->In({}, CLOSING_FADE_TIME);
    }
    // Unloaded only after the town's scene, if found, has been made the active one again above.
    if (m_Scene)
        Scene::Unload(m_Scene);
    m_Scene = nullptr;
    SetHomeCharactersActive(true);
    SceneManagement::GameSceneManagerBase::I()->Dispatch(Value(InGameScene::Event::GoOutUnMovableScene));
}

void CharacterShopScene::SetHomeCharactersActive(bool active) {
    if (MapManager::IsValid())
        if (const Handle<HomeController>& home = MapManager::I()->GetHomeController())
            home->SetActiveHomeCharacter(active);
}

void CharacterShopScene::FinishImpl() {
    LeaveShopStage();
}

// The tab noted here later decides which list OnClickDetail pages through and which shelf
// OnLastSelectedCharacter selects in.
void CharacterShopScene::OnClickTab(CharacterShopItemLabel label) {
    m_CurrentTab = label;
    ForwardTutorialAt(ToNumber(UITutorialStep::TapScoutTargetTab));
    RebuildCharacterInfos(label);
}

// Refills the page list of one tab, with one entry per offer, made from the offer's first
// character. Offers without one are skipped, so positions can differ from the shelf: of three
// offers where the second has no character, the third lands at index 1.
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
    // The free tab shares its pages with the 4-star tab, and both are filled from the Rare4 shelf.
    // A label without a case here leaves the lists as they are.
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

// Moves the tutorial on only if it stands at exactly this step, so the click handlers can call it
// each time, with or without a tutorial running.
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
    // The confirmation needs the shop to look up a package that also holds a single character.
    param->Shop = m_CharacterShop;
    param->Item = item;
    // These offers open the confirmation at once. The others open it only if the birthday check
    // succeeds; otherwise nothing is pushed and nothing is bought.
    if (item->IsFree() || item->Model->IsMoneyPayment) {
        Push<CharacterShopPurchaseConfirmScene>(Value(param));
        return;
    }
    // A store purchase needs the player's birthday first.
    VelkBillingBase::ConfirmBirthDay()->ObserveSuccess(
        this, [this, param] { Push<CharacterShopPurchaseConfirmScene>(Value(param)); });
}

// Chooses between the package popup and the character detail. Outside the tutorial, an offer that
// does not hold exactly one character opens the package popup. The tutorial skips that and shows
// the first character alone, whatever the offer holds.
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
    // The page is searched by id because its position may differ from the offer's place on the
    // shelf: with pages 11, 12 and 14, id 14 gives index 2. There is exactly one id at this point,
    // as other counts have returned above, so front() is valid.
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

// Handles the detail popup's event with the character last shown, and moves the shelf's selection
// to the offer of that character, so that the list follows the paging.
bool CharacterShopScene::OnLastSelectedCharacter(const Value& value) {
    const auto info = value.AsOr<Ptr<UserCharacterInfo>>(nullptr);
    if (!info || !info->PlayableCharacter || !m_CharacterShop)
        return true;
    Ptr<CharacterShop::Collection> shelf;
    switch (m_CurrentTab) {
    // For the selection, the free tab uses its own shelf, although its pages come from Rare4.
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
        // An offer is matched by its first character only, the same one that RebuildCharacterInfos
        // makes its page from.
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
    // Kept before the purchase starts, so a resume before the purchase is reported already
    // refreshes this offer. That resume also clears the field, which is why OnPurchased sets it
    // again.
    m_PurchasedItem = offer.As<Ptr<CharacterShopItem>>();
    m_CharacterShop->Purchase(m_PurchasedItem);
    return true;
}

// Called by CharacterShop through the hook set in OnCreateSceneImpl, not directly by the submit.
// It plays the cut scene with all the characters of the offer.
void CharacterShopScene::OnPurchased(const Ptr<CharacterShopItem>& item) {
    const auto param = Make<CharacterShopCutScene::Parameter>();
    param->Models = item->Model->PlayableCharacters();
    // The cut scene has its own stage: the backdrop steps aside while it plays.
    param->OnCutSceneStart = {this, [this] { SetBackdropActive(false); }};
    // The flag is read when the cut scene is gone, not now: if the shop has left its stage by
    // then, or never had a hall, the backdrop must stay off.
    param->OnComplete = {this, [this] {
                             if (m_IsOnShopStage)
                                 SetBackdropActive(true);
                         }};
    Push<CharacterShopCutScene>(Value(param));
    SceneManagement::GameSceneManagerBase::I()->Dispatch(Value(Event::OnShopPurchase));
    // Read by ResumeImpl when this screen becomes the active one again after the cut scene.
    m_PurchasedItem = item;
    ForwardTutorialAt(ToNumber(UITutorialStep::TapScoutConfirmOk));
}

// Most of its work depends on a purchase: other resumes, such as after closing a detail popup,
// find no item and return. The field is emptied as it is read, so one purchase is not refreshed
// again on later resumes.
void CharacterShopScene::ResumeImpl() {
    if (!m_PurchasedItem)
        return;
    m_CharacterShop->RefreshItem(std::exchange(m_PurchasedItem, nullptr));
    // The page list is built from the shelf's offers, so it is filled anew after the refresh to
    // stay in step with them.
    RebuildCharacterInfos(m_CurrentTab);
}

// Billing asks for this screen and the password one by event, and its parameter is handed on to
// the opened screen unchanged.
bool CharacterShopScene::OpenBirthdayConfirm(const Value& parameter) {
    return OpenScreen<AgeInputPopScene>(parameter);
}

bool CharacterShopScene::OpenPasswordConfirm(const Value& parameter) {
    return OpenScreen<PasswordInputFieldDialogScene>(parameter);
}

// Goes through Escape(), and a click that arrives while the screen is not active is swallowed.
bool CharacterShopScene::ClickBack() {
    if (IsActive())
        Escape();
    return true;
}

// Ends the screen directly, without Escape() and without asking IsActive().
bool CharacterShopScene::ClickHome() {
    Complete();
    return true;
}

bool CharacterShopScene::ShowEventInfo() {
    return true;
}

} // namespace Velk
