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
};

} // namespace Velk
