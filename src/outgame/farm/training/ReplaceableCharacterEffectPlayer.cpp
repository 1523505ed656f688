/*
 * Passes effect calls on to the character's own effect player and changes nothing but the effect
 * hash on the way. Each call that names an effect runs its hash through GetHash first, so a new
 * play method has to do the same or its effects escape the swap.
 */
#include "outgame/farm/training/ReplaceableCharacterEffectPlayer.h"

#include "actors/character/CharacterEffectPlayer.h"

namespace Velk {

// The lookup is a single step and does not follow chains: with 10 replaced by 20 and 20 by 30,
// hash 10 gives 20, and only hash 20 gives 30. A hash with no entry comes back unchanged.
int ReplaceableCharacterEffectPlayer::GetHash(int effectHash) const {
    const auto found = m_Replaces.find(effectHash);
    return found != m_Replaces.end() ? found->second : effectHash;
}

void ReplaceableCharacterEffectPlayer::Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position,
                                            const Quaternion& rotation, const Vector3& scale) {
    m_EffectPlayer->Play(owner, GetHash(hash), position, rotation, scale);
}

void ReplaceableCharacterEffectPlayer::PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position,
                                                    const Quaternion& rotation, const Vector3& scale,
                                                    const Handle<Transform>& node) {
    m_EffectPlayer->PlayAndTrack(owner, GetHash(hash), position, rotation, scale, node);
}

void ReplaceableCharacterEffectPlayer::PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash,
                                                          const EffectHandler::Channels& channels,
                                                          const Vector3& offset, const Quaternion& rotation,
                                                          const Vector3& scale, const Handle<Transform>& node) {
    m_EffectPlayer->PlayAndSelectTrack(owner, GetHash(hash), channels, offset, rotation, scale, node);
}

// Effects are stopped by the event that owns them, not by hash, so nothing has to be translated,
// and swapped effects stop like the others.
void ReplaceableCharacterEffectPlayer::Stop(const Ptr<SequenceEvent>& owner) {
    m_EffectPlayer->Stop(owner);
}

// The lease comes straight from the inner player; this class keeps no record of what it started.
EffectLease ReplaceableCharacterEffectPlayer::PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation,
                                                          const Vector3& scale) {
    return m_EffectPlayer->PlayOneShot(GetHash(hash), position, rotation, scale);
}

EffectLease ReplaceableCharacterEffectPlayer::PlayOneShotAndTrack(int hash, const Vector3& position,
                                                                  const Quaternion& rotation, const Vector3& scale,
                                                                  const Handle<Transform>& node) {
    return m_EffectPlayer->PlayOneShotAndTrack(GetHash(hash), position, rotation, scale, node);
}

EffectLease ReplaceableCharacterEffectPlayer::PlayOneShotAndSelectTrack(
    int hash, const EffectHandler::Channels& channels, const Vector3& offset, const Quaternion& rotation,
    const Vector3& scale, const Handle<Transform>& node) {
    return m_EffectPlayer->PlayOneShotAndSelectTrack(GetHash(hash), channels, offset, rotation, scale, node);
}

} // namespace Velk
