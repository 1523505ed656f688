#include "actors/character/CharacterEffectPlayer.h"

#include "presentation/effects/EffectManager.h"

namespace Velk {

EffectLease CharacterEffectPlayer::PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation,
                                               const Vector3& scale) {
    return EffectManager::IsValid() ? EffectManager::I()->Play(hash, position, rotation, scale) : nullptr;
}

EffectLease CharacterEffectPlayer::PlayOneShotAndTrack(int hash, const Vector3& position, const Quaternion& rotation,
                                                       const Vector3& scale, const Handle<Transform>& node) {
    return EffectManager::IsValid() ? EffectManager::I()->PlayAndTrackParent(hash, position, rotation, scale, node)
                                    : nullptr;
}

} // namespace Velk
