/*
 * Shows two lines of text on a scene object and animates them in and out. Show fills both texts,
 * activates the object and plays; Hide deactivates it only when the hide animation ends. A hide
 * can also be delayed through a coroutine, whose handle is kept so that ImmediateHide can cancel
 * it.
 */
#include "ingame/popups/UIEpisodeFieldTitle.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIEpisodeFieldTitle) {
    VELK_FIELDS(m_AnimationPlayer, m_FieldTitle, m_VelkFieldTitle);
}

bool UIEpisodeFieldTitle::IsShow() const {
    return GetSceneObject()->IsActiveInHierarchy();
}

void UIEpisodeFieldTitle::Setup() {
    GetSceneObject()->SetActive(false);
}

void UIEpisodeFieldTitle::Show(const std::string& title, const std::string& velkTitle, Action<> onComplete) {
    if (m_FieldTitle)
        m_FieldTitle->SetText(title);
    if (m_VelkFieldTitle)
        m_VelkFieldTitle->SetText(velkTitle);
    GetSceneObject()->SetActive(true);
    PlayAnimation(ANIMATION_NAME_SHOW, std::move(onComplete));
}

void UIEpisodeFieldTitle::Hide(Action<> onComplete) {
    PlayAnimation(ANIMATION_NAME_HIDE, {this, [this, onComplete] {
                                            GetSceneObject()->SetActive(false);
                                            onComplete();
                                        }});
}

void UIEpisodeFieldTitle::Hide(float delay, Action<> onComplete) {
    m_Coroutine = StartRoutine(DelayedHide(delay, std::move(onComplete)));
}

Routine UIEpisodeFieldTitle::DelayedHide(float delay, Action<> onComplete) {
    co_await WaitSeconds(delay);
    Hide(onComplete);
    // Cleared as soon as the hide animation has been started, so the handle covers only the
    // waiting time.
    m_Coroutine = {};
}

void UIEpisodeFieldTitle::ImmediateHide() {
    GetSceneObject()->SetActive(false);
    // Cancels a delayed hide that is still waiting; otherwise it would wake later and hide a title
    // that may have been shown again since.
    m_Coroutine.Stop();
    m_Coroutine = {};
    if (m_AnimationPlayer) {
        m_AnimationPlayer->ImmediateEnd(ANIMATION_NAME_SHOW);
        m_AnimationPlayer->ImmediateEnd(ANIMATION_NAME_HIDE);
    }
}

void UIEpisodeFieldTitle::PlayAnimation(const std::string& name, Action<> onComplete) {
    if (m_AnimationPlayer)
        m_AnimationPlayer->Play(name, -1, 1, onComplete);
}

} // namespace Velk
