/*
 * Plays the popup's show and hide animations by name, setting the text first where one is given.
 * The void methods return without waiting, two of them taking a callback, while the routines
 * finish once the animation has been awaited.
 */
#include "app/sceneui/windows/UISimpleTextPopup.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"

namespace Velk {

VELK_REGISTER(UISimpleTextPopup) {
    VELK_FIELDS(m_Text, m_AnimationController);
}

void UISimpleTextPopup::Show(const std::string& text, const Action<>& onComplete) {
    SetText(text);
    m_AnimationController->Play(ANIM_NAME_SHOW, SimpleAnimationPlayer::DEFAULT_FADE, 1, onComplete);
}

void UISimpleTextPopup::Show() {
    m_AnimationController->Play(ANIM_NAME_SHOW);
}

// The text is taken by value, so the coroutine keeps its own copy should the caller's string go
// first.
Routine UISimpleTextPopup::ShowRoutine(std::string text) {
    SetText(text);
    co_await m_AnimationController->Play(ANIM_NAME_SHOW);
}

void UISimpleTextPopup::Hide(const Action<>& onComplete) {
    // Ends a show that may still be under way, so that it does not run against the hide.
    m_AnimationController->ImmediateEnd(ANIM_NAME_SHOW);
    m_AnimationController->Play(ANIM_NAME_HIDE, SimpleAnimationPlayer::DEFAULT_FADE, 1, onComplete);
}

Routine UISimpleTextPopup::HideRoutine() {
    m_AnimationController->ImmediateEnd(ANIM_NAME_SHOW);
    co_await m_AnimationController->Play(ANIM_NAME_HIDE);
}

void UISimpleTextPopup::SetText(const std::string& text) {
    // The text component is optional; without it the popup still animates.
    if (m_Text && !text.empty())
        m_Text->SetText(text);
}

} // namespace Velk
