#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The world map of the free-walk quests and their places.
class WorldMapScene : public AppGameScene {
public:
    class Parameter final : public Object {
    public:
        /// The quest to show first, if any.
        std::optional<int32_t> questId;
        bool isOpenedByHome = false;
        bool isSingleQuest = false;
        bool fromGate = false;
        /// When a quest is entered from the map.
        Action<> onEnterQuest;
    };

private:
    VELK_REFLECT(WorldMapScene);
    void StartImpl() override {
        VELK_PENDING("WorldMapScene");
        CloseAtOnce();
    }
};

} // namespace Velk
