#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Halts a character's motion briefly on a hit.
class HitStopModule : public CharacterModule {
public:
    HitStopModule() { VELK_PENDING("HitStopModule"); }
};

} // namespace Velk
