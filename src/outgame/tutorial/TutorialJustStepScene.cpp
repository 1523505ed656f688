/*
 * Runs a small flick lesson over play: a tap on the start window arms a flick listener, and the
 * first flick that passes the test closes the screen and gives the player's character a step. The
 * scene opens the layout and hands the character to the UI component, whose graphics stay hidden
 * until the start. Arming and disarming share the subscription, the touch-on-UI switch, the
 * waiting flag and the graphics, so a change to one needs its counterpart in the other.
 */
#include "outgame/tutorial/TutorialJustStepScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/ActionSelector.h"
#include "actors/control/PlayerController.h"
#include "actors/control/Step.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "app/input/TouchInfo.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(TutorialJustStepSceneParam) {}
VELK_REGISTER(TutorialJustStepScene) {
    VELK_SCENE_EVENT(TutorialJustStepScene::Event::CloseWindow, CloseWindow);
    VELK_SCENE_EVENT(TutorialJustStepScene::Event::StartTutorial, StartTutorial);
}
VELK_REGISTER(UITutorialJustStep) {
    VELK_FIELDS(m_Animation, m_BgImage, m_HandImage);
}
VELK_REGISTER(UITutorialStart) {
    VELK_FIELDS(m_TapToStartButton);
    VELK_METHODS(TapToStartEvent, ClickMenuButton);
}

// The screen

void TutorialJustStepScene::StartImpl() {
    // Either handle may be null, for instance when there is no CharacterManager. The screen still
    // opens, and a matching flick then closes it without a step.
    const Handle<Character> character =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    const Handle<PlayerController> controller = character ? character->GetPlayerController() : nullptr;
    OpenUI(LAYOUT, false)
        ->Setup<UITutorialJustStep>({this, [this, character, controller](const Handle<UITutorialJustStep>& ui) {
                                         if (!ui)
                                             return;
                                         ui->Setup(character, controller);
                                         m_JustStep = ui;
                                         // The start window's tap begins the wait for the flick.
                                         if (const Handle<UITutorialStart> start =
                                                 ui->GetComponentInChildren<UITutorialStart>())
                                             start->OnTapToStart = {this, [this] { StartTutorial(); }};
                                     }});
}

bool TutorialJustStepScene::CloseWindow() {
    WindowClose();
    return true;
}

bool TutorialJustStepScene::StartTutorial() {
    // The layout's setup callback fills m_JustStep, so a start event that comes earlier does
    // nothing, though true is returned either way.
    if (m_JustStep)
        m_JustStep->StartTutorial();
    return true;
}

void TutorialJustStepScene::FinishImpl() {
    if (InGameManager::IsValid() && InGameManager::I()->UI())
        InGameManager::I()->UI()->Show(false);
}

void TutorialJustStepScene::OnCompleteDestroyScene() {
    // The base class does its own teardown first, so whatever onFinish starts finds that already
    // done.
    UIScene::OnCompleteDestroyScene();
    if (const Ptr<SceneParam> param = Param())
        param->onFinish();
}

// The flick

void UITutorialJustStep::Setup(Handle<Character> character, Handle<PlayerController> playerController) {
    m_Character = std::move(character);
    m_PlayerController = std::move(playerController);
    SetShown(false);
}

void UITutorialJustStep::SetShown(bool isShown) {
    if (m_Animation)
        m_Animation->SetEnabled(isShown);
    for (const Handle<Image>& image : {m_BgImage, m_HandImage})
        if (image)
            image->SetEnabled(isShown);
}

void UITutorialJustStep::StartTutorial() {
    m_FlickSubscription = InputManager::onFlick.Subscribe(
        this, [this](const TouchInfo& touch, const Vector2& flick) { OnFlick(touch, flick); });
    if (InputManager::IsValid())
        InputManager::I()->SetEnableTouchOnUI(true);
    m_IsWaiting = true;
    SetShown(true);
    if (m_Animation && !m_Animation->Entries().empty())
        m_Animation->Play(m_Animation->Entries().front().name);
}

void UITutorialJustStep::EndTutorial() {
    m_FlickSubscription.Dispose();
    if (InputManager::IsValid())
        InputManager::I()->SetEnableTouchOnUI(false);
    m_IsWaiting = false;
    SetShown(false);
}

bool UITutorialJustStep::IsStepFlick(const TouchInfo& touch, Vector2 flick) const {
    // Integer division drops the half pixel and the comparison is strict: on a screen 1921 wide
    // the middle is 960, so a flick that begins at x 959 can pass and one that begins at 960
    // cannot.
    const int middle = Screen::Width() / 2;
    return touch.beginPosition.x < static_cast<float>(middle) &&
           ActionSelector::ActionTypeFromInput(InputType::Flick, flick) == ComboCommandType::FlickLeft;
}

void UITutorialJustStep::OnFlick(const TouchInfo& touch, Vector2 flick) {
    // Any other flick leaves the listener armed, so the player can try again.
    if (!IsStepFlick(touch, flick))
        return;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(TutorialJustStepScene::Event::CloseWindow);
    if (m_Character && CameraManager::IsValid())
        m_Character->EnqueueCommand(Make<StepCommand>(CameraManager::I()->ScreenToWorldDirection(flick)));
    // Disarming on the first accepted flick keeps a second one from queueing another step.
    EndTutorial();
}

// The start window

void UITutorialStart::TapToStartEvent() {
    if (m_TapToStartButton)
        m_TapToStartButton->SetActive(false);
    // The callback is moved out before it runs, so a later tap finds nothing left to tell, and a
    // callback that sets a new OnTapToStart does not have it wiped afterwards.
    const Action<> tapped = std::exchange(OnTapToStart, {});
    tapped.Invoke();
}

} // namespace Velk
