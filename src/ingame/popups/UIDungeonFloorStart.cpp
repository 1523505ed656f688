/*
 * Drives a one-text banner by toggling its scene object and playing animations on it. Setup leaves
 * it inactive; Show sets the text, activates the object and then plays; Hide plays first and
 * deactivates only when the animation reports its end.
 */
#include "ingame/popups/UIDungeonFloorStart.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIDungeonFloorStart) {
    VELK_FIELDS(m_AnimationPlayer, m_InfoMsgText);
}

bool UIDungeonFloorStart::IsShow() const {
    return GetSceneObject()->IsActiveInHierarchy();
}

void UIDungeonFloorStart::Setup() {
    GetSceneObject()->SetActive(false);
}

void UIDungeonFloorStart::Show(const std::string& message, Action<> onComplete) {
    if (m_InfoMsgText)
        m_InfoMsgText->SetText(message);
    GetSceneObject()->SetActive(true);
    PlayAnimation(ANIMATION_NAME_SHOW, std::move(onComplete));
}

void UIDungeonFloorStart::Hide(Action<> onComplete) {
    // The object stays active until the animation completes, since turning it off first would
    // remove the banner before it could be seen to leave. The caller's callback runs last, when
    // IsShow is already false.
    PlayAnimation(ANIMATION_NAME_HIDE, {this, [this, onComplete] {
                                            GetSceneObject()->SetActive(false);
                                            onComplete();
                                        }});
}

void UIDungeonFloorStart::ImmediateHide() {
    GetSceneObject()->SetActive(false);
    if (m_AnimationPlayer) {
        m_AnimationPlayer->ImmediateEnd(ANIMATION_NAME_SHOW);
        m_AnimationPlayer->ImmediateEnd(ANIMATION_NAME_HIDE);
    }
}

void UIDungeonFloorStart::PlayAnimation(const std::string& name, Action<> onComplete) {
    if (m_AnimationPlayer)
        m_AnimationPlayer->Play(name, -1, 1, onComplete);
}

} // namespace Velk
