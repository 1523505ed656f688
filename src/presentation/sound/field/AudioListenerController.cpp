/*
 * Creates a listener of its own and moves it after each frame step to the player character, while
 * the rotation comes from this object. Any listener already on this object is switched off in Init
 * and on again in OnRelease.
 */
#include "presentation/sound/field/AudioListenerController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"

namespace Velk {

VELK_REGISTER(AudioListenerController) {}

void AudioListenerController::Init() {
    m_ControlListenerObject = SceneObject::Create("AuidioListener", GetTransform());
    m_ControlListener = m_ControlListenerObject->AddComponent<AudioListener>();
    m_OriginalListener = GetComponent<AudioListener>();
    if (m_OriginalListener)
        m_OriginalListener->SetEnabled(false);
}

void AudioListenerController::OnRelease() {
    if (m_ControlListener)
        m_ControlListener->SetEnabled(false);
    if (m_OriginalListener)
        m_OriginalListener->SetEnabled(true);
}

void AudioListenerController::AfterFrameStep() {
    if (!m_ControlListenerObject)
        return;
    Transform& listener = *m_ControlListenerObject->GetTransform();
    const auto player = CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    // The reset to the origin happens once, in the first frame after the player has gone.
    // m_IsStatic is then true and later frames leave the listener alone. It also starts true, so
    // nothing moves before the first player appears.
    if (player)
        listener.SetPositionAndRotation(player->GetTransform()->Position(), GetTransform()->Rotation());
    else if (!m_IsStatic)
        listener.SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    m_IsStatic = !player;
}

} // namespace Velk
