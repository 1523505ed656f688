#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Picks the player's target from the candidates around it when it attacks.
class TargetingSelector : public CharacterModule {
public:
    TargetingSelector() { VELK_PENDING("TargetingSelector"); }
};

} // namespace Velk
