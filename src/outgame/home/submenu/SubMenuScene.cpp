/*
 * Runs the menu scene laid over the home. Creation builds a view model and a layout and joins the
 * view model's taps to scene pushes, web views and confirm dialogs. Scene and view model share one
 * provider holding a SubMenu; updating that provider is what refreshes the badges and the sell
 * entry. The later hooks take away the home's character, the running game and the main camera, and
 * OnCompleteDestroyScene gives them back before telling the opener. Back, home and the invite
 * notification close the scene through Complete.
 */
#include "outgame/home/submenu/SubMenuScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/VariousInformationDialogScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/webview/UIWebViewScene.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "outgame/account/menu/AccountMenuScene.h"
#include "outgame/breeding/dictionary/MonsterDictionaryTopScene.h"
#include "outgame/friends/FriendListScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/home/submenu/SubMenuViewModel.h"
#include "outgame/presents/PresentBoxMainScene.h"
#include "outgame/profile/ProfileScene.h"
#include "outgame/sale/SaleItemTopScene.h"
#include "outgame/settings/OptionMainScene.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameMenu/UISubMenu";
// The three priorities rank the blur, this layout and the header as -1, 50 and 100, so a new value
// has to keep that order.
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -1;
constexpr int LAYOUT_PRIORITY = 50;
constexpr int32_t OPEN_SOUND_ID = 1000012;

// Null while no map manager exists, so callers test the handle before using it.
Handle<HomeController> Home() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

} // namespace

VELK_REGISTER(SubMenuScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
    VELK_SCENE_EVENT("ClickHome", OnClickHome);
    VELK_SCENE_EVENT(InGameScene::Event::OpenMultiInviteByNotification, OpenMultiInviteByNotification);
}
VELK_REGISTER(SubMenuSceneParam) {}

std::string SubMenuScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Menu);
}

bool SubMenuScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using enum UIOutGameHeaderViewModel::FrameType;
    // Title is the enumerator here: the using enum in this block hides the member function of the
    // same name.
    return type == Title || type == Money || type == Exp;
}

Routine SubMenuScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_ViewModel = Manage(Make<SubMenuViewModel>());
    m_SubMenu->Update(Make<SubMenu>());
    m_ViewModel->Setup(m_SubMenu);
    // Joined before the layout receives the view model, so no tap can arrive at an action that has
    // no listener yet.
    JoinActions();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // The header may be null, in which case only the layout is waited for. The lambda keeps its
    // own copies of both pointers, since it is evaluated while this routine is suspended.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void SubMenuScene::JoinActions() {
    m_ViewModel->OnTapNews.Add(this, &SubMenuScene::OnTapNews);
    m_ViewModel->OnTapDictionary.Add(this, &SubMenuScene::OnTapDictionary);
    m_ViewModel->OnTapListAndSell.Add(this, &SubMenuScene::OnTapListAndSell);
    m_ViewModel->OnTapProfile.Add(this, [this] { Push<ProfileScene>(); });
    m_ViewModel->OnTapPresent.Add(this, [this] { Push<PresentBoxMainScene>(); });
    m_ViewModel->OnTapFriend.Add(this, [this] { Push<FriendListScene>(); });
    m_ViewModel->OnTapHelp.Add(this, &SubMenuScene::OnTapHelp);
    m_ViewModel->OnTapOption.Add(this, [this] { Push<OptionMainScene>(); });
    m_ViewModel->OnTapDataTransfer.Add(this, [this] { Push<AccountMenuScene>(); });
    m_ViewModel->OnTapInfomation.Add(this, [this] { Push<VariousInformationDialogScene>(); });
    m_ViewModel->OnTapBackToTitle.Add(this, &SubMenuScene::OnTapBackToTitle);
    m_ViewModel->OnTapQuitApplication.Add(this, &SubMenuScene::OnTapQuitApplication);
}

void SubMenuScene::OnCompleteCreateScene() {
    if (const Handle<HomeController> home = Home())
        home->SetActiveHomeCharacter(false);
    SoundManager::PlaySEforUX(OPEN_SOUND_ID, 1, 1, false);
}

void SubMenuScene::OnCompleteOpenUI() {
    // The manager is tested first, so without one the flag stays false and the destroy hook has
    // nothing to resume. The exchange returns the old value, so a second call finds true and does
    // not pause again.
    if (GameManager::IsValid() && !std::exchange(m_IsGamePaused, true))
        GameManager::I()->Pause(true);
    // Kept, since a disabled camera no longer counts as the main one.
    m_MainCamera = FindMainCamera();
    if (m_MainCamera)
        m_MainCamera->SetEnabled(false);
}

// Lowers the flag that OnTapDictionary raised, so a later push of another entry leaves this menu's
// UI in view.
void SubMenuScene::OnCompleteShowUI() {
    m_HideUIFlag = false;
}

void SubMenuScene::ResumeImpl() {
    // Sends the same SubMenu round again. Its getters read live state, so a badge that changed
    // while another scene was on top is picked up here.
    m_SubMenu->Update();
}

void SubMenuScene::OnCompleteDestroyScene() {
    // The character comes back only if the current map is still the home; after a move to another
    // map it is left alone.
    if (MapManager::IsValid() && MapManager::I()->IsHome()) {
        if (const Handle<HomeController> home = Home())
            home->SetActiveHomeCharacter(true);
    }
    // Undoes only a pause made by OnCompleteOpenUI: if the UI never got that far, the flag is
    // false and Resume is not called. The flag is cleared even when the manager is already gone.
    if (std::exchange(m_IsGamePaused, false) && GameManager::IsValid())
        GameManager::I()->Resume();
    if (const Handle<Camera> camera = std::exchange(m_MainCamera, nullptr))
        camera->SetEnabled(true);
    // Comes last, so the listener runs with the game resumed and the camera enabled again.
    if (const Ptr<SceneParam> param = Param())
        param->OnComplete();
}

// The result tells whether the menu was closed: an inactive scene returns false and stays.
bool SubMenuScene::Escape() {
    if (!IsActive())
        return false;
    Complete();
    return true;
}

void SubMenuScene::OnTapNews() {
    UIWebViewScene::ShowNews();
}

void SubMenuScene::OnTapDictionary() {
    // HideUIOnPause answers from this flag, so it has to be raised before the push that covers
    // this scene.
    m_HideUIFlag = true;
    Push<MonsterDictionaryTopScene>();
}

void SubMenuScene::OnTapListAndSell() {
    // Asks the user flag at the moment of the tap, whereas the entry's interactable property holds
    // the value of the last provider update.
    if (m_SubMenu->GetValue() && m_SubMenu->GetValue()->IsReleaseSell())
        Push<SaleItemTopScene>();
}

void SubMenuScene::OnTapHelp() {
    UIWebViewScene::ShowHelp();
}

// Only the submit answer carries an action, so nothing here leaves for the title until the player
// confirms.
void SubMenuScene::OnTapBackToTitle() {
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::CheckBackToTitle))
        ->Small()
        ->OnSubmit([] { GameManager::BackToTitle(); })
        ->Show();
}

void SubMenuScene::OnTapQuitApplication() {
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::CheckQuitTheGame))
        ->Small()
        ->OnSubmit([] { World::RequestQuit(); })
        ->Show();
}

bool SubMenuScene::OnClickBack() {
    // The result of Escape is dropped: the event returns true even when an inactive scene stayed
    // open.
    Escape();
    return true;
}

bool SubMenuScene::OnClickHome() {
    Complete();
    return true;
}

// Closes the menu but returns false, unlike the two click handlers, which return true.
bool SubMenuScene::OpenMultiInviteByNotification() {
    Complete();
    return false;
}

} // namespace Velk
