/*
 * Runs the party menu scene over the home field. Creation switches the home field to its party
 * view, then builds the view model, whose events push the next scenes. Pausing for another scene
 * starts a routine that hides the figures once the change is over, and resuming stops that routine
 * and shows them again if it got that far. Party changes reach the figures either at once through
 * the editor's callback or through a flag that the next resume consumes. The closing steps undo
 * the home field's party view unless the player is departing.
 */
#include "outgame/party/top/PartyTopScene.h"

#include "actors/character/CharacterManager.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "outgame/crafting/ItemRecipeMenuScene.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/limitbreak/UpgradeOptionMonsterTopScene.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/top/PartyTopViewModel.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/upgrade/UpgradeTopScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyTop";
constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;

// Null while no map manager exists, so callers test the result before using it.
Handle<HomeController> Home() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

void DispatchToScenes(InGameScene::Event event) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

void ForwardFarmUpdate() {
    const Handle<InGameManager> play = InGameManager::I();
    if (const Ptr<InAppNotificationQueue> notifications = play ? play->NotificationQueue() : nullptr)
        notifications->ForwardFarmUpdate();
}

/// Rebuilds the figures of the line-up and stops every registered character, as after a change of party.
void RefreshPartyTopUnits() {
    if (const Handle<HomeController> home = Home())
        home->UpdatePartyTopUIUnits();
    // Runs even when there is no home controller; the two steps don't depend on each other.
    if (CharacterManager::HasCurrent())
        CharacterManager::I()->SetActiveAllCharacter(false);
}

} // namespace

VELK_REGISTER(PartyTopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDeparture);
    VELK_SCENE_EVENT(QuestEnterScene::Event::OnUpdateParty, OnUpdateParty);
}
VELK_REGISTER(PartyTopSceneParameter) {}

std::string PartyTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Party);
}

// Waits twice: for the mount monster update before the view model exists, then for the layout and
// header. Until the first wait ends, m_ViewModel is null.
Routine PartyTopScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    if (const Handle<HomeController> home = Home())
        home->ChangePartyTopUISetting();
    // Paired with GoOutUnMovableScene, which FinishImpl sends.
    DispatchToScenes(InGameScene::Event::IntoUnMovableScene);
    co_await MountMonsterExpUpdater::I().RequestUpdate(false);
    m_ViewModel = Manage(Make<PartyTopViewModel>());
    m_ViewModel->SetupMenuButtons();
    m_ViewModel->OnEditParty.Add(this, &PartyTopScene::EditParty);
    m_ViewModel->OnUpgradeCharacter.Add(this, &PartyTopScene::UpgradeCharacter);
    m_ViewModel->OnUpgradeOptionMonster.Add(this, &PartyTopScene::UpgradeOptionMonster);
    m_ViewModel->OnCreateWeapon.Add(this, &PartyTopScene::CreateWeapon);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // A null header counts as loaded; otherwise the wait would never end without one.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void PartyTopScene::OnCompleteCreateScene() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    // Starts the tutorial step here rather than during creation, because by now the wait for the
    // layout has finished.
    if (tutorial && tutorial->IsUITutorialRunning())
        tutorial->GetUITutorial()->StartCurrentStep();
    ForwardFarmUpdate();
}

void PartyTopScene::EditParty() {
    const auto param = Make<PartyEditSceneParam>();
    if (UserManager::IsValid())
        param->UserId = std::string(UserManager::I()->My()->UserId());
    param->IsActiveHomeButton = true;
    // Refreshes the figures as soon as the editor calls back, unlike OnUpdateParty, which leaves
    // the work to the next resume.
    param->OnChangePartyUnit = {this, [this] { OnChangePartyUnit(); }};
    Push<PartyEditScene>(Value(param));
}

void PartyTopScene::OnChangePartyUnit() {
    RefreshPartyTopUnits();
}

void PartyTopScene::UpgradeCharacter() {
    Push<UpgradeTopScene>(Value(Make<UpgradeTopScene::Parameter>()));
}

void PartyTopScene::UpgradeOptionMonster() {
    Push<UpgradeOptionMonsterTopScene>(Value(Make<UpgradeOptionMonsterTopScene::SceneParam>()));
}

void PartyTopScene::CreateWeapon() {
    // While crafting is locked, a dialog naming episode 3 opens instead and no scene is pushed.
    if (m_ViewModel->IsReleasedItemCreateFlag()) {
        Push<ItemRecipeMenuScene>(Value(ItemRecipeMenuScene::Parameter::All()));
        return;
    }
    CommonDialogParam::Close("",
                             Format(TextHolder::SystemTxt(TextIdSystem::UnlockHintsEpisode), UNLOCK_CONTENTS_EPISODE),
                             TextHolder::ButtonTxt(TextIdButton::Close))
        ->Small()
        ->Show();
}

void PartyTopScene::PauseImpl() {
    // A popup leaves the figures standing, so nothing is scheduled to hide them.
    if (NextSceneType() == GameSceneType::Popup)
        return;
    // Ends an earlier wait first, so that at most one routine is pending.
    StopWaitingRoutine();
    m_WaitFinishChangeScene = StartRoutine(WaitFinishChangeScene());
}

Routine PartyTopScene::WaitFinishChangeScene() {
    // Hiding waits until the scene change is over, so the figures stay in place during it. The
    // manager is fetched anew on each pass, and the loop also ends if it is gone.
    while (AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy())
        co_await NextFrame();
    if (const Handle<HomeController> home = Home())
        home->HidePartyTopUnits();
    // Tells OnStartResumeScene that there is something to show again. It is set even without a
    // home controller.
    m_IsHidePartyTopUnits = true;
    // The routine drops its own handle as it ends, so a later StopWaitingRoutine doesn't act on a
    // finished routine.
    m_WaitFinishChangeScene = nullptr;
}

void PartyTopScene::StopWaitingRoutine() {
    // Clears the member before stopping the routine it held.
    std::exchange(m_WaitFinishChangeScene, nullptr).Stop();
}

void PartyTopScene::OnStartResumeScene() {
    StopWaitingRoutine();
    // False when the wait was stopped before hiding anything, or when a popup caused the pause.
    // The farm update is then skipped too. Reading the flag also clears it, so each hide is
    // matched by one show.
    if (!std::exchange(m_IsHidePartyTopUnits, false))
        return;
    if (const Handle<HomeController> home = Home())
        home->ShowPartyTopUnits();
    ForwardFarmUpdate();
}

Routine PartyTopScene::OnResumeScene() {
    // Several party updates while paused lead to one refresh, as the flag is cleared when read.
    if (std::exchange(m_IsRequestUpdateParty, false))
        RefreshPartyTopUnits();
    co_await UIScene::OnResumeScene();
}

void PartyTopScene::FinishImpl() {
    StopWaitingRoutine();
    DispatchToScenes(InGameScene::Event::GoOutUnMovableScene);
}

void PartyTopScene::OnCompleteCloseUI() {
    // Departure and a map other than home both leave the party view setting as it is.
    if (m_IsDeparture || !MapManager::IsValid() || !MapManager::I()->IsHome())
        return;
    if (const Handle<HomeController> home = Home())
        home->ResetPartyTopUISetting();
}

void PartyTopScene::OnCompleteDestroyScene() {
    // The scene can be opened without a parameter, and then nobody is told.
    if (const Ptr<Parameter> param = Param())
        param->OnComplete();
}

bool PartyTopScene::ClickBack() {
    Escape();
    return true;
}

bool PartyTopScene::ClickHome() {
    ForwardFarmUpdate();
    Complete();
    return false;
}

bool PartyTopScene::OnDeparture() {
    // Read by OnCompleteCloseUI, so it has to be set before the UI finishes closing.
    m_IsDeparture = true;
    return false;
}

bool PartyTopScene::OnUpdateParty() {
    // Only notes the request; OnResumeScene does the refresh.
    m_IsRequestUpdateParty = true;
    return false;
}

} // namespace Velk
