/*
 * Turns the timed events of a sequence into calls on the camera and graphics managers. Both are
 * global, so each Begin and End first checks that the manager it needs is valid and otherwise does
 * nothing. Shake and blur are handed over whole with their durations and need no End, while the
 * other events change a camera state that their End, also reached through Abort, takes back.
 */
#include "presentation/sequences/events/CameraEvents.h"

#include "actors/character/Character.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(CameraShakeEvent) {}
VELK_REGISTER(ZoomBlurEvent) {}
VELK_REGISTER(AnimationCameraEvent) {}
VELK_REGISTER(LockonCameraSettingEvent) {}
VELK_REGISTER(ForceMoveModeOnFollowCameraEvent) {}
VELK_REGISTER(ForceChangeSmoothTimeLookAtEvent) {}

void CameraShakeEvent::Begin() {
    if (CameraManager::IsValid() && m_Strength != Vector3::Zero())
        CameraManager::I()->Shake(m_Duration, m_Strength, m_Vibrato, m_Randomness);
}

void ZoomBlurEvent::Begin() {
    if (!GraphicsManager::IsValid())
        return;
    // Stays empty when no node is named or the event has no character; the blur is played all the
    // same.
    Handle<Transform> tracked;
    if (!m_NodeName.empty()) {
        if (const Handle<Character> character = GetCharacter())
            tracked = TransformExtension::FindChildByName(character->GetSceneObject()->GetTransform(), m_NodeName);
    }
    GraphicsManager::I()->PlayZoomBlur(m_Power, m_BlankRadius, m_StartDuration, m_KeepDuration, m_EndDuration, tracked);
}

void AnimationCameraEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character || !CameraManager::IsValid())
        return;
    // The end of the animation ends the event as the sequence would, on this character.
    const Ptr<SequenceObjectContainer> context = Context();
    // The callback runs after this Begin has returned, so it carries the context and modules of
    // this run with it instead of asking for them then.
    const Ptr<SequenceEventModuleContainer> modules = Modules();
    CameraManager::I()->ChangeAnimationCamera(
        m_AnimationClipMember.Clip, character->GetSceneObject()->GetTransform(),
        {this, [this, context, modules] { SequenceEvent::End(context, modules); }},
        /*duration=*/-1);
}

void AnimationCameraEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (!character || !CameraManager::IsValid())
        return;
    // The character is made the target before the switch, so the follow camera takes over with its
    // target already set.
    CameraManager::I()->ChangeTargetCharacter(character);
    CameraManager::I()->ChangeFollowCamera(/*duration=*/-1);
}

void LockonCameraSettingEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (m_CameraParameterSetting && character && CameraManager::IsValid())
        CameraManager::I()->AddLockonCameraSetting(character->GetSceneObject()->GetTransform(),
                                                   m_CameraParameterSetting);
}

void LockonCameraSettingEvent::End() {
    const Handle<Character> character = GetCharacter();
    // The setting is tested as in Begin, so an event that added none does not remove one that
    // another event registered under the same transform.
    if (m_CameraParameterSetting && character && CameraManager::IsValid())
        CameraManager::I()->RemoveLockonCameraSetting(character->GetSceneObject()->GetTransform());
}

void ForceMoveModeOnFollowCameraEvent::Begin() {
    if (CameraManager::IsValid())
        CameraManager::I()->ForceMoveModeOnFollowCamera(true);
}

void ForceMoveModeOnFollowCameraEvent::End() {
    if (CameraManager::IsValid())
        CameraManager::I()->ForceMoveModeOnFollowCamera(false);
}

void ForceChangeSmoothTimeLookAtEvent::Begin() {
    if (CameraManager::IsValid())
        CameraManager::I()->ForceChangeSmoothTimeLookAt(true, m_SmoothTimeLookAt);
}

void ForceChangeSmoothTimeLookAtEvent::End() {
    // Switches the override off; the smooth time of Begin is not needed for that, so zero is
    // passed.
    if (CameraManager::IsValid())
        CameraManager::I()->ForceChangeSmoothTimeLookAt(false, 0);
}

} // namespace Velk
