#pragma once

#include "combat/damage/Dead.h"

namespace Velk {

/// The death module of a player character: its SP goes to 0 when it dies.
class PlayerDead : public Dead {
public:
    PlayerDead() { VELK_PENDING("PlayerDead"); }
};

} // namespace Velk
