#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

/// Owns the player characters of the current map.
class PlayerManager : public Singleton<PlayerManager> {
public:
    /// Kept for the reboot and the empty scene, which call it; the players go with their characters.
    void DestroyAll() {}
};

} // namespace Velk
