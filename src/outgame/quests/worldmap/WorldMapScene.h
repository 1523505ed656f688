#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the world map is opened with.
class WorldMapSceneParameter final : public Object {
public:
    /// The quest to show first, if any.
    std::optional<int32_t> questId;
    bool isOpenedByHome = false;
    bool isSingleQuest = false;
    bool fromGate = false;
    /// When a quest is entered from the map.
    Action<> onEnterQuest;
};

/// The world map of the free-walk quests and their places.
class WorldMapScene : public PlaceholderSceneOf<WorldMapSceneParameter> {
public:
    using Parameter = WorldMapSceneParameter;

private:
    VELK_REFLECT(WorldMapScene);
};

} // namespace Velk
