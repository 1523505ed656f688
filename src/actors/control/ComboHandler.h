#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Chains a player's taps into its combo.
class ComboHandler : public CharacterModule {
public:
    ComboHandler() { VELK_PENDING("ComboHandler"); }
};

} // namespace Velk
