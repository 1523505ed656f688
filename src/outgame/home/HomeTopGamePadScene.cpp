/*
 * Runs the pad's home menu as a popup. Creation binds the layout to a view model built on the
 * caller's menu model, adds the pad guide and listens to the menu button; finishing takes guide
 * and listener off again. Button presses go through the scene manager as events for the home
 * screen, except the profile, which is pushed from here. A completed resume may move the tutorial
 * on or add a step listener, which pausing removes. The menu button and ImmediatelyClose both end
 * in CompleteScene, which lets only the first of them complete the scene.
 */
#include "outgame/home/HomeTopGamePadScene.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "engine/input/actions/InputAction.h"
#include "engine/scene/SceneObject.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/home/HomeTopViewModel.h"
#include "outgame/profile/ProfileScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Farm/Top/UIHomeTopGamePad";
constexpr int BLUR_PRIORITY = -100;
constexpr int LAYOUT_PRIORITY = 50;

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

Ptr<UITutorial> RunningUITutorial() {
    const Ptr<TutorialController> tutorial = Tutorial();
    return tutorial && tutorial->IsUITutorialRunning() ? tutorial->GetUITutorial() : nullptr;
}

void DispatchToHome(const Value& event) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

} // namespace

VELK_REGISTER(HomeTopGamePadScene) {
    VELK_SCENE_EVENT(HomeTopGamePadScene::ReceiveEvent::ImmediatelyClose, ImmediatelyClose);
}
VELK_REGISTER(HomeTopGamePadSceneParameter) {}

Routine HomeTopGamePadScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const Ptr<Parameter> param = Param();
    m_ViewModel = Manage(Make<HomeTopViewModel>());
    // Without a menu model in the parameter a fresh one is made, so the view model has one to work
    // on either way.
    m_ViewModel->Setup(param && param->menu ? param->menu : Make<HomeTopScene::Menu>());
    JoinEvents();
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_Instance->SetViewModel(m_ViewModel);
    if (const Handle<UIPadInput> pad =
            param && param->padInputController ? param->padInputController->GetUIPadInput() : nullptr) {
        pad->AddGamePadEditGuide(this, [](const Ptr<GamePadControllInfo>& info) {
            info->isEnableEscapeCancel = true;
            info->buttonInfoList.emplace_back(GamePadIconType::Menu, GamePadIconType::B, TextIdSystem::GPCloseMenu,
                                              /*isSlash=*/true);
        });
    }
    ListenToMenuButton(true);
    const Ptr<UIInstance> layout = m_Instance;
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void HomeTopGamePadScene::ListenToMenuButton(bool listen) {
    if (!InputManager::IsValid())
        return;
    // Either action map may be the one switched on, so both are followed, and the removal walks
    // the same two.
    for (const Ptr<InputAction>& menu : {InputManager::I()->InGameUI().Menu(), InputManager::I()->OutGameUI().Menu()}) {
        if (listen)
            menu->onPerformed.Add(this, &HomeTopGamePadScene::OnMenuButton);
        else
            menu->onPerformed.Remove(this, &HomeTopGamePadScene::OnMenuButton);
    }
}

void HomeTopGamePadScene::OnMenuButton(const InputContext& context) {
    const auto scenes = AppGameSceneManager::I();
    // The action can also be raised from a keyboard, so the device is checked. A press during a
    // transition, or with another scene active, is dropped.
    if (context.Performed() && context.device == InputDevice::Gamepad && scenes && scenes->IsActiveScene(*this) &&
        !scenes->IsBusy())
        CompleteScene();
}

void HomeTopGamePadScene::JoinEvents() {
    m_ViewModel->OnQuest.Add(this, [] { DispatchToHome(HomeTopScene::Event::Quest); });
    m_ViewModel->OnFarm.Add(this, [] { DispatchToHome(HomeTopScene::Event::FarmMenu); });
    m_ViewModel->OnScout.Add(this, [] { DispatchToHome(HomeTopScene::Event::Scout); });
    m_ViewModel->OnGacha.Add(this, [] { DispatchToHome(HomeTopScene::OPEN_GACHA_TOP); });
    m_ViewModel->OnParty.Add(this, [] { DispatchToHome(HomeTopScene::Event::Party); });
    m_ViewModel->OnSubMenu.Add(this, [] { DispatchToHome(UIOutGameHeaderViewModel::CLICK_MENU); });
    m_ViewModel->OnBreederMission.Add(this, [] { DispatchToHome(HomeTopScene::Event::BreederMission); });
    m_ViewModel->OnFreeWalkQuest.Add(this, [] { DispatchToHome(HomeTopScene::Event::Gate); });
    m_ViewModel->OnProfile.Add(this, [this] { Push<ProfileScene>(); });
}

void HomeTopGamePadScene::ResumeImpl() {
    if (const Ptr<Parameter> param = Param(); param && param->menu)
        param->menu->Resume();
}

void HomeTopGamePadScene::OnCompleteResumeScene() {
    UIScene::OnCompleteResumeScene();
    const Ptr<TutorialController> tutorial = Tutorial();
    // This menu being open is what the OpenPcHomeMenu step asks for, so that step is forwarded at
    // once. During any other step a listener waits for OpenPcHomeMenu to be highlighted later.
    if (tutorial && tutorial->CurrentStepIs(UITutorialStep::OpenPcHomeMenu)) {
        tutorial->GetUITutorial()->ForwardStep();
    } else if (const Ptr<UITutorial> running = RunningUITutorial()) {
        running->onStartHighlightStep.Add(this, &HomeTopGamePadScene::OnStartHighlightStep);
    }
    if (tutorial && tutorial->CanStartTutorial())
        tutorial->StartTutorial([](bool) {}, /*isStandaloneWin=*/true);
}

void HomeTopGamePadScene::OnStartHighlightStep(UITutorialStep step) {
    const auto scenes = AppGameSceneManager::I();
    if (!IsActive() || (scenes && scenes->IsBusy()) || step != UITutorialStep::OpenPcHomeMenu)
        return;
    if (const Ptr<UITutorial> running = RunningUITutorial())
        running->ForwardStep();
}

// Called on pause and again on finish, so the second call may find nothing left to remove.
void HomeTopGamePadScene::RemoveStepHandler() {
    if (const Ptr<UITutorial> running = RunningUITutorial())
        running->onStartHighlightStep.Remove(this, &HomeTopGamePadScene::OnStartHighlightStep);
}

void HomeTopGamePadScene::OnStartPauseScene() {
    UIScene::OnStartPauseScene();
    RemoveStepHandler();
}

void HomeTopGamePadScene::FinishImpl() {
    RemoveStepHandler();
    ListenToMenuButton(false);
    const Ptr<Parameter> param = Param();
    if (const Handle<UIPadInput> pad =
            param && param->padInputController ? param->padInputController->GetUIPadInput() : nullptr)
        pad->RemoveGamePadEditGuide(this);
}

void HomeTopGamePadScene::CompleteScene() {
    // The exchange lets the first caller through and turns later ones away.
    if (!std::exchange(m_IsComplete, true))
        Complete();
}

bool HomeTopGamePadScene::ImmediatelyClose() {
    // Set before completing, because WaitUIClose reads it to say that the closing need not wait
    // for the UI.
    m_ImmediateClose = true;
    if (m_Instance && m_Instance->Instance())
        m_Instance->Instance()->SetActive(false);
    CompleteScene();
    return true;
}

} // namespace Velk
