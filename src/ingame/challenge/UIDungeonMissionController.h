#pragma once

namespace Velk {

/// Runs the dungeon mission HUDs (annihilation and challenges) of the current map.
class UIDungeonMissionController final : public Object {
public:
    /// Aborts every running mission HUD; done after each map set-up, before they are rebuilt for the new map.
    void AbortUI() { VELK_PENDING("UIDungeonMissionController::AbortUI"); }
};

} // namespace Velk
