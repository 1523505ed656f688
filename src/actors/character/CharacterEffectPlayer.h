#pragma once

#include "presentation/effects/IEffectPlayer.h"

namespace Velk {

class CharacterEffectPlayer : public Object {
public:
    EffectLease PlayHandledEffect(int /*hash*/, const Vector3& /*position*/, const Quaternion& /*rotation*/,
                                  const Vector3& /*scale*/, const Handle<Transform>& /*node*/) {
        VELK_PENDING("CharacterEffectPlayer::PlayHandledEffect");
        return nullptr;
    }

    void SetReservedRemoveOnChangeSequenceEffect(const Ptr<SequenceEvent>& /*owner*/) {
        VELK_PENDING("CharacterEffectPlayer::SetReservedRemoveOnChangeSequenceEffect");
    }
    /// Releases every effect it plays.
    void Clear() { VELK_PENDING("CharacterEffectPlayer::Clear"); }
};

} // namespace Velk
