#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Why a character died.
enum class DeadReason : int32_t {
    Damage = 0
};

/// The death module of a character's kind: on while the character is dead. Off by default.
class Dead : public CharacterModule {
public:
    /// Switches the module on, which raises the character's `onDied`.
    void Activate(DeadReason /*reason*/) { VELK_PENDING("Dead::Activate"); }

protected:
    bool DefaultActiveState() const override { return false; }
};

} // namespace Velk
