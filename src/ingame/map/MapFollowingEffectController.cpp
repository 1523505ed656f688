/*
 * Moves its own transform to the current player on each update while active, which carries the
 * child particle systems along. SetActive starts and stops them, and the flag it sets also gates
 * the following.
 */
#include "ingame/map/MapFollowingEffectController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"

namespace Velk {

VELK_REGISTER(MapFollowingEffectController) {
    VELK_FIELDS(m_Particles);
    VELK_METHODS(SetActive);
}

void MapFollowingEffectController::WhenCreated() {
    // The search replaces whatever list the registered field held.
    m_Particles = GetComponentsInChildren<ParticleSystem>();
    m_IsActive = false;
    m_TransformCache = GetTransform();
}

void MapFollowingEffectController::UpdateStep() {
    if (!m_IsActive || !CharacterManager::IsValid())
        return;
    // With no current player the effects stay at the last position.
    if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
        m_TransformCache->SetPosition(player->GetTransform()->Position());
}

void MapFollowingEffectController::SetActive(bool isActive) {
    // Returning here keeps a repeated call from playing systems that are already running.
    if (m_IsActive == isActive)
        return;
    m_IsActive = isActive;
    for (const Handle<ParticleSystem>& particles : m_Particles) {
        if (!particles)
            continue;
        if (isActive)
            particles->Play();
        else
            particles->Stop();
    }
}

} // namespace Velk
