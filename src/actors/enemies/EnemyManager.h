#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

/// Owns the enemy population of the current map.
class EnemyManager : public Singleton<EnemyManager> {
public:
    /// Streaming, the spawn queues and the AI director are suspended while set.
    bool IsPause = false;

    void Pause() { IsPause = true; }
    void Resume() { IsPause = false; }

    /// Waits for the summon and enemy routines to stop, then releases every enemy group; with `isCacheDestroy` also
    /// the enemy cache and every enemy character.
    Routine ReleaseAll(bool /*isCacheDestroy*/) {
        VELK_PENDING("EnemyManager::ReleaseAll");
        return {};
    }
};

} // namespace Velk
