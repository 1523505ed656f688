/*
 * Runs one message box from a CommonDialogParam: it opens the layout, ties the buttons to answers
 * and reports the answer to the param's callbacks. Button presses and Escape meet in Close, which
 * records an answer in m_Answers and normally goes on to CompleteOnce to close the window. Without
 * early callbacks the report waits for FinishImpl, which queues it until after the transition;
 * with them, Close reports at the press. m_IsCompleted is shared by these paths and shuts out
 * later answers.
 */
#include "app/dialogs/CommonDialogScene.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/input/pad/GamePadControlUI.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/shell/GameManager.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

// Null unless the game manager exists and its controller says the tutorial UI is running, so
// callers need to test only the handle.
Handle<UITutorial> RunningTutorial() {
    const Ptr<TutorialController> controller = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return controller && controller->IsUITutorialRunning() ? GameManager::I()->InGameTutorial() : nullptr;
}

/// The only button of a Close dialog is its cancel button, which should answer to the key that confirms.
void MoveCancelToConfirmKey(const UICommonDialog& dialog) {
    for (const auto& button : dialog.GetComponentsInChildren<UIGamePadSpecificButton>(Inactive::Include)) {
        if (button->Key() == GamePadIconType::B) {
            button->SetKey(GamePadIconType::A);
        }
    }
}

Handle<UIPadInput> FindPadInput() {
    const auto controller = UIPadInputController::Find();
    return controller ? controller->GetUIPadInput() : nullptr;
}

} // namespace

VELK_REGISTER(CommonDialogScene) {}

void CommonDialogScene::StartImpl() {
    if (const auto padInput = FindPadInput()) {
        padInput->AddGamePadEditGuide(
            this, {this, [this](const Ptr<GamePadControllInfo>& info) { EditGamePadGuide(*info); }});
    }
    // Kept only until OnCompleteCreateScene, which may still have to take the pad control UI off
    // it.
    m_UIInstance = OpenUI(Param()->PrefabName(), /*isABLoad=*/false);
    m_UIInstance->Setup<UICommonDialog>({this, &CommonDialogScene::SetUp});
}

void CommonDialogScene::OnCompleteCreateScene() {
    PopupScene::OnCompleteCreateScene();
    if (Param()->IsDisableGamePadShortCut) {
        UI()->RemoveGamePadControlUI(m_UIInstance);
    }
    m_UIInstance = nullptr;

    if (const auto tutorial = RunningTutorial(); tutorial && tutorial->IsCurrentDialogStep()) {
        tutorial->StartCurrentStep();
    }
}

void CommonDialogScene::FinishImpl() {
    // Set first, so that a press arriving while the scene ends is dropped by Close.
    m_IsCompleted = true;
    if (const auto padInput = FindPadInput()) {
        padInput->RemoveGamePadEditGuide(this);
    }

    const Ptr<CommonDialogParam> param = Param();
    param->OnFinish();
    if (!param->IsEarlyCallback) {
        // Without early callbacks the first answer also completes the dialog, so front() is the
        // only one.
        const Answer answer = IsClosed() ? m_Answers.front() : Answer::Cancel;
        // Captures the param and the answer but not the scene, which may be gone when this runs.
        Manager()->InvokeAfterTransition([param, answer] { Report(*param, answer); });
    }
}

void CommonDialogScene::OnCompleteDestroyScene() {
    PopupScene::OnCompleteDestroyScene();
    if (const auto tutorial = RunningTutorial(); tutorial && Param()->IsAutoFinishTutoriStep) {
        tutorial->FinishCurrentStep();
    }
}

bool CommonDialogScene::Escape() {
    if (m_Dialog) {
        // Read before Close adds its own answer. An earlier answer means the dialog is being kept
        // open, and Close alone might not end it: if Submit was pressed on an Ok dialog that
        // restricts Submit, Escape answers Submit again, Close drops the duplicate, and
        // CompleteOnce does the closing.
        const bool wasKeptOpen = IsClosed();
        Close(Param()->isOk() || Param()->isClose() ? Answer::Submit : Answer::Cancel);
        if (wasKeptOpen) {
            CompleteOnce();
        }
    }
    return true;
}

void CommonDialogScene::Report(const CommonDialogParam& param, Answer answer) {
    switch (answer) {
    case Answer::Submit:
        param.Submit();
        break;
    case Answer::Middle:
        param.Middle();
        break;
    default:
        param.Cancel();
        break;
    }
    // A dialog that is kept open gets here once for each different answer, so onComplete can run
    // more than once.
    param.Complete();
}

void CommonDialogScene::SetUp(const Handle<UICommonDialog>& dialog) {
    const Ptr<CommonDialogParam> param = Param();
    if (param->isClose()) {
        MoveCancelToConfirmKey(*dialog);
    }

    m_Dialog = dialog;
    SoundManager::PlaySEforUX(param->OpenSoundId);
    dialog->SetText(param->Header, param->Message);
    SetUpButtons();

    // Comes after m_Dialog is set, because closing through the handle goes by way of Escape, which
    // does nothing without a window.
    param->OnOpenDialog(Make<CommonDialogHandle>(this));
    if (GameManager::IsValid() && GameManager::I()->InGameTutorial()) {
        param->OnOpenDialogForTutorial(dialog->GetTransform());
    }
}

// Hides all buttons, then shows those of the type: submit for Ok, cancel for Close, both for
// YesNo, all three for ThreeButton, none for NoButton.
void CommonDialogScene::SetUpButtons() {
    const Ptr<CommonDialogParam> param = Param();
    const auto answering = [this](Answer answer) { return Action<>(this, [this, answer] { Close(answer); }); };

    m_Dialog->HideAllButton();
    if (param->isNoButton()) {
        return;
    }
    if (!param->isClose()) {
        m_Dialog->SetSubmitButton(answering(Answer::Submit), param->YesButtonName);
    }
    if (!param->isOk()) {
        m_Dialog->SetCancelButton(answering(param->isClose() ? Answer::Submit : Answer::Cancel), param->NoButtonName);
    }
    if (param->isThreeButton()) {
        m_Dialog->SetMiddleButton(answering(Answer::Middle), param->MiddleButtonName);
    }
}

void CommonDialogScene::EditGamePadGuide(GamePadControllInfo& info) const {
    const Ptr<CommonDialogParam> param = Param();
    if (param->IsDisableGamePadShortCut) {
        info.buttonInfoList.clear();
        return;
    }

    // Or-ing keeps a block on Escape that was already set.
    info.isDisableEscape |= param->isClose();
    for (auto& guide : info.buttonInfoList) {
        if (guide.iconType1 == GamePadIconType::A) {
            // MoveCancelToConfirmKey has put a Close dialog's button on A, so A must show that
            // button's label.
            guide.overwriteText = param->isClose() ? param->NoButtonName : param->YesButtonName;
        } else if (guide.iconType1 == GamePadIconType::B) {
            guide.overwriteText = param->NoButtonName;
        }
    }
}

void CommonDialogScene::Close(Answer answer) {
    if (m_IsCompleted || std::ranges::count(m_Answers, answer) > 0) {
        return;
    }
    // Recorded before the callbacks run, so that a callback calling Close on the handle finds the
    // dialog answered and does not answer it again.
    m_Answers.push_back(answer);

    const Ptr<CommonDialogParam> param = Param();
    if (param->IsEarlyCallback) {
        SetUIInteractable(false);
        Report(*param, answer);
        // With Submit | Cancel, 1 | 2 = 3, a Submit (1) leaves the window open, while Middle (4)
        // shares no bit and closes it.
        if (HasFlag(param->RestrictedAutoCloseType, answer)) {
            return;
        }
    }
    CompleteOnce();
}

void CommonDialogScene::CompleteOnce() {
    if (!std::exchange(m_IsCompleted, true)) {
        WindowClose();
    }
}

void CommonDialogHandle::Close() {
    // The handle is spent even if the dialog was already answered; a later ForceComplete through
    // it does nothing.
    if (const auto scene = std::exchange(m_Scene, nullptr); scene && !scene->IsClosed()) {
        scene->Escape();
    }
}

void CommonDialogHandle::ForceComplete() {
    if (const auto scene = std::exchange(m_Scene, nullptr)) {
        scene->CompleteOnce();
    }
}

} // namespace Velk
