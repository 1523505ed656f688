#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Pushes a character back when a hit knocks it.
class KnockBack : public CharacterModule {
public:
    KnockBack() { VELK_PENDING("KnockBack"); }
};

} // namespace Velk
