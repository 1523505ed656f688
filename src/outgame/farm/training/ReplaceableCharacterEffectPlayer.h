/*
 * Declares an effect player that wraps another one and swaps effect hashes through a table. It
 * implements the same interface as other effect players, so code that plays effects needs no
 * knowledge of the swap; the table is filled with AddReplace and consulted at each play call.
 */
#pragma once

#include "presentation/effects/IEffectPlayer.h"

#include <unordered_map>

namespace Velk {

class CharacterEffectPlayer;

/// Plays a character's effects through its own player, with some effects swapped for others: the farm's training
/// monster plays training variants of its attack effects.
class ReplaceableCharacterEffectPlayer final : public Object, public IEffectPlayer {
public:
    // The wrapped player must not be null, since the forwarding methods use it without a test.
    explicit ReplaceableCharacterEffectPlayer(Ptr<CharacterEffectPlayer> effectPlayer)
        : m_EffectPlayer(std::move(effectPlayer)) {}

    // A second call for the same target overwrites the first. An entry affects only effects played
    // after it was added; those already running keep the hash they started with.
    void AddReplace(int targetHash, int newHash) { m_Replaces[targetHash] = newHash; }
    /// The replacement of the effect, or the effect itself.
    int GetHash(int effectHash) const;

    void Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position, const Quaternion& rotation,
              const Vector3& scale) override;
    void PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position, const Quaternion& rotation,
                      const Vector3& scale, const Handle<Transform>& node) override;
    void PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash, const EffectHandler::Channels& channels,
                            const Vector3& offset, const Quaternion& rotation, const Vector3& scale,
                            const Handle<Transform>& node) override;
    void Stop(const Ptr<SequenceEvent>& owner) override;
    EffectLease PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) override;
    EffectLease PlayOneShotAndTrack(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                    const Handle<Transform>& node) override;
    EffectLease PlayOneShotAndSelectTrack(int hash, const EffectHandler::Channels& channels, const Vector3& offset,
                                          const Quaternion& rotation, const Vector3& scale,
                                          const Handle<Transform>& node) override;

private:
    Ptr<CharacterEffectPlayer> m_EffectPlayer;
    // Keyed by the hash the caller asks for, with the hash to play instead as the value.
    std::unordered_map<int, int> m_Replaces;
};

} // namespace Velk
