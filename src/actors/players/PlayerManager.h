#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class Character;

/// Owns the player characters of the current map.
class PlayerManager : public Singleton<PlayerManager> {
public:
    /// Stops the character and puts it back at the last safe position.
    void WarpToSafePotision(const Handle<Character>& /*character*/) {
        VELK_PENDING("PlayerManager::WarpToSafePotision");
    }

    /// Kept for the reboot and the empty scene, which call it; the players go with their characters.
    void DestroyAll() {}
};

} // namespace Velk
