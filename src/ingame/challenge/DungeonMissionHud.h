#pragma once

namespace Velk {

class LayeredUIController;
class SceneUI;
class UIDungeonMissionController;

/// The mission HUDs of a dungeon map as the in-game scene opens and closes them after each map set-up.
namespace DungeonMissionHud {

constexpr int LAYOUT_PRIORITY = 15;
/// On the header layer: a mission HUD on screen puts the quest goal and the quest timers behind.
constexpr int HEADER_PRIORITY = 1;

/// The layout of each mission kind, in kind order.
const char* LayoutOf(int missionType);

/// For each mission kind in order: a kind that the map's gimmicks registered and the controller lacks gets its HUD
/// opened in `ui` and registered with the controller once loaded, in front on the header layer while it shows; a kind
/// no longer registered has its HUD taken out and closed.
void Reset(SceneUI& ui, const Ptr<LayeredUIController>& header, const Ptr<UIDungeonMissionController>& controller,
           const std::set<int32_t>& registeredTypes);

} // namespace DungeonMissionHud

} // namespace Velk
