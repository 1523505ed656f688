/*
 * Fills an alert's view from its data and turns the first button press into one action and one
 * closing call. Setup stores the callbacks and binds both buttons; a press goes through Finish,
 * which reports whether the game goes on. The canvas camera is compared with the manager's system
 * camera at setup and in each UpdateStep, so an open alert follows a camera change.
 */
#include "app/systemui/UIAlert.h"

#include "app/systemui/UIManager.h"
#include "app/text/TextReplacers.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(UIAlert) {
    VELK_FIELDS(m_TitleObject, m_TitleLabel, m_MessageLabel, m_SubmitButtonLabel, m_SubmitButton, m_CancelButton,
                m_Transition, m_Canvas);
}

void UIAlert::Setup(const Alert& alert, Action<bool> onClose) {
    m_TitleObject->SetActive(alert.HasTitle());
    m_TitleLabel->SetText(alert.title);
    m_MessageLabel->SetText(alert.message);
    if (m_SubmitButtonLabel && !alert.continueText.empty())
        m_SubmitButtonLabel->SetText(alert.continueText);
    m_CancelButton->GetSceneObject()->SetActive(alert.HasCancelButton());
    if (const Handle<Text> cancelLabel = m_CancelButton->GetComponentInChildren<Text>();
        cancelLabel && !alert.cancelText.empty()) {
        // The label's stored text would take the place of the given one when it starts.
        if (const auto stored = cancelLabel->GetComponent<Multilingual::TextReplacer>())
            stored->SetEnabled(false);
        cancelLabel->SetText(alert.cancelText);
    }

    m_HasContinueAction = alert.HasContinueAction();
    m_ContinueAction = alert.continueAction;
    m_CancelAction = alert.cancelAction;
    m_OnClose = std::move(onClose);
    m_BackToTitleOnCancel = alert.BackToTitleOnCancel;
    // Without a continue action the submit button takes the cancel path, so it reports
    // !m_BackToTitleOnCancel.
    m_SubmitButton->onClick.Add(this, alert.HasContinueAction() ? &UIAlert::PressContinue : &UIAlert::PressCancel);
    m_CancelButton->onClick.Add(this, &UIAlert::PressCancel);

    if (!m_Canvas)
        m_Canvas = GetComponent<Canvas>();
    FollowSystemCamera();
    if (m_Transition)
        StartRoutine(m_Transition->PlayShow());
}

void UIAlert::PressContinue() {
    Finish(m_ContinueAction, m_HasContinueAction);
}

void UIAlert::PressCancel() {
    Finish(m_CancelAction, !m_BackToTitleOnCancel);
}

void UIAlert::Finish(Action<> action, bool goesOn) {
    // Emptying m_OnClose before the action runs makes a second press, even one made from within
    // the action, return early.
    const Action<bool> close = std::exchange(m_OnClose, {});
    if (!close)
        return;
    // The action comes first, so whatever the closing call does to this view happens after it.
    RunLogged(this, action);
    close(goesOn);
}

void UIAlert::FollowSystemCamera() {
    const Handle<UIManager> manager = UIManager::I();
    if (m_Canvas && manager && m_Canvas->WorldCamera() != manager->SystemUICamera())
        m_Canvas->SetWorldCamera(manager->SystemUICamera());
}

} // namespace Velk
