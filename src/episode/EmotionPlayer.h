#pragma once

#include "engine/core/Action.h"
#include "engine/core/Pending.h"
#include "engine/core/Ptr.h"

namespace Engine {
class Transform;
}

namespace Velk {

/// One pooled emotion effect of an episode's assets, lent to whoever plays it.
class EmotionPlayer final : public Object {
public:
    /// Plays the clip under the parent; at its end calls back and goes home.
    void Play(const std::string& /*clipName*/, const Handle<Transform>& /*parent*/, float /*speed*/,
              const Action<>& /*onEnd*/) {
        VELK_PENDING("EmotionPlayer::Play");
    }
    /// Ends the clip at once and frees the player for its next user.
    void Release() { VELK_PENDING("EmotionPlayer::Release"); }
};

} // namespace Velk
