/*
 * Runs one show, wait and hide cycle: PlayText plays the show animation, ActivateTapScreen then
 * opens the tap target, and OnTap closes it and plays the hide animation before the stored
 * completion is invoked. A missing animation or button skips its wait instead of stalling the
 * cycle.
 */
#include "outgame/quests/directions/UIUnlockTextDirection.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(UIUnlockTextDirection) {
    VELK_FIELDS(m_Animation, m_Button, m_TapScreenText);
}

bool UIUnlockTextDirection::IsActiveTapScreen() const {
    return m_Button && m_Button->GetSceneObject()->IsActiveSelf();
}

void UIUnlockTextDirection::PlayText(Action<> onComplete, Action<> onTapScreenActivated) {
    m_OnComplete = std::move(onComplete);
    ShowTapTarget(false);
    // Drops the listener of an earlier PlayText, so that one tap cannot run OnTap twice.
    if (m_Button)
        m_Button->onClick.Clear();
    const Action<> activate(this, [this, onTapScreenActivated] { ActivateTapScreen(onTapScreenActivated); });
    if (!m_Animation) {
        activate.Invoke();
        return;
    }
    m_Animation->Play(SHOW, 0, 1, activate);
}

void UIUnlockTextDirection::ActivateTapScreen(const Action<>& onTapScreenActivated) {
    ShowTapTarget(true);
    onTapScreenActivated.Invoke();
    // Without a tap target there is nothing to wait for.
    if (!m_Button) {
        OnTap();
        return;
    }
    m_Button->SetInteractable(true);
    m_Button->onClick.Add(this, &UIUnlockTextDirection::OnTap);
}

void UIUnlockTextDirection::OnTap() {
    if (m_Button) {
        // Cleared before the hide animation starts, so a second tap during it cannot report the
        // end again.
        m_Button->onClick.Clear();
        m_Button->SetInteractable(false);
    }
    ShowTapTarget(false);
    const Action<> complete(this, [this] { m_OnComplete.Invoke(); });
    if (!m_Animation) {
        complete.Invoke();
        return;
    }
    m_Animation->Play(HIDE, 0, 1, complete);
}

void UIUnlockTextDirection::ShowTapTarget(bool show) const {
    if (m_TapScreenText)
        m_TapScreenText->SetActive(show);
    if (m_Button)
        m_Button->GetSceneObject()->SetActive(show);
    // Optional: the base version of TapAnimationObject returns null.
    if (const Handle<SceneObject> extra = TapAnimationObject())
        extra->SetActive(show);
}

} // namespace Velk
