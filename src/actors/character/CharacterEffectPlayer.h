#pragma once

#include "presentation/effects/IEffectPlayer.h"

namespace Velk {

class Character;

/// The effects played on a character.
class CharacterEffectPlayer : public Object {
public:
    /// Follows the character's changes of motion.
    void Bind(Character& /*character*/) { VELK_PENDING("CharacterEffectPlayer::Bind"); }
    void Pause() { VELK_PENDING("CharacterEffectPlayer::Pause"); }
    void Resume() { VELK_PENDING("CharacterEffectPlayer::Resume"); }
    /// Releases every playing effect.
    void Clear() { VELK_PENDING("CharacterEffectPlayer::Clear"); }

    EffectLease PlayHandledEffect(int /*hash*/, const Vector3& /*position*/, const Quaternion& /*rotation*/,
                                  const Vector3& /*scale*/, const Handle<Transform>& /*node*/) {
        VELK_PENDING("CharacterEffectPlayer::PlayHandledEffect");
        return nullptr;
    }

    void SetReservedRemoveOnChangeSequenceEffect(const Ptr<SequenceEvent>& /*owner*/) {
        VELK_PENDING("CharacterEffectPlayer::SetReservedRemoveOnChangeSequenceEffect");
    }
    /// Plays an effect once where it is put.
    EffectLease PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// Plays an effect once, following the node.
    EffectLease PlayOneShotAndTrack(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                    const Handle<Transform>& node);
};

} // namespace Velk
