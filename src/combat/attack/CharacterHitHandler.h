#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

class Character;
class CharacterStatus;
struct HitProcessInfo;

/// Receives the hits of a character's attack volumes and queues their damage on the characters hit.
class CharacterHitHandler : public Object {
public:
    void Initialize(const Handle<Character>& /*character*/, const Handle<Transform>& /*transform*/,
                    const Ptr<CharacterStatus>& /*status*/) {
        VELK_PENDING("CharacterHitHandler::Initialize");
    }
    /// Forgets the character, its transform, its status and the hit callbacks.
    void Clear() { VELK_PENDING("CharacterHitHandler::Clear"); }

    Action<const HitProcessInfo&> onHit;
};

} // namespace Velk
