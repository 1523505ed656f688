#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Turns a character's head and neck toward characters near it.
class LookAtNearCharacter final : public CharacterModule {
public:
    /// After the frame's animation.
    void AfterFrame() { VELK_PENDING("LookAtNearCharacter::AfterFrame"); }
};

} // namespace Velk
