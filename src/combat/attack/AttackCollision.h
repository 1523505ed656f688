#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class CharacterHitHandler;

/// The attack volumes of a character, created and removed by its sequence's hit events.
class AttackCollision : public CharacterModule {
public:
    void AddHitHandler(const Ptr<CharacterHitHandler>& /*handler*/) { VELK_PENDING("AttackCollision::AddHitHandler"); }
    /// Removes every live volume.
    void Clear() { VELK_PENDING("AttackCollision::Clear"); }
};

} // namespace Velk
