/*
 * Drives the rank-up popup through one showing. Setup writes the new rank and puts the popup into
 * its hidden start state, Show plays the opening clip and brings up the tap prompt when it ends,
 * and Hide plays the closing clip and then calls the caller back. Setup has to come before Show,
 * since it is what hides the prompt that Show reveals.
 */
#include "outgame/quests/rank/UIQuestRankUpPopup.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIQuestRankUpPopup) {
    VELK_FIELDS(m_AfterRank, m_CanvasGroup, m_AnimationController, m_TapScreenAnimationControllerObject);
    VELK_METHODS(OnTap);
}

void UIQuestRankUpPopup::Setup(int32_t /*beforeRank*/, int32_t afterRank) {
    if (m_AfterRank)
        m_AfterRank->SetText(std::to_string(afterRank));
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
    if (m_TapScreenAnimationControllerObject)
        m_TapScreenAnimationControllerObject->SetActive(false);
}

// Without an animation controller the prompt appears at once, so the player can still tap on.
void UIQuestRankUpPopup::Show() {
    const auto showTap = Action<>(this, [this] {
        if (m_TapScreenAnimationControllerObject)
            m_TapScreenAnimationControllerObject->SetActive(true);
    });
    if (!m_AnimationController) {
        showTap.Invoke();
        return;
    }
    m_AnimationController->Play(SHOW_ANIMATION, 0, 1, showTap);
}

// Without a controller `onComplete` is called directly, so a caller waiting for it still goes on.
void UIQuestRankUpPopup::Hide(Action<> onComplete) {
    if (!m_AnimationController) {
        onComplete.Invoke();
        return;
    }
    m_AnimationController->Play(HIDE_ANIMATION, 0, 1, onComplete);
}

} // namespace Velk
