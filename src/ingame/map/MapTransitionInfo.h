#pragma once

#include "data/maps/MapEnums.h"

namespace Velk {

/// How the home town is entered.
VELK_ENUM(HomeSceneStartType, Normal = 0);

/// Where the next map change goes: a dungeon floor, or the home town.
class MapTransitionInfo final : public Object {
public:
    MapTransitionInfo() = default;
    MapTransitionInfo(int32_t dungeonId, bool isDungeonNextFloor, int32_t nextFloor, MapTransitionType transitionType)
        : DungeonId(dungeonId), IsDungeonNextFloor(isDungeonNextFloor), NextFloor(nextFloor),
          TransitionType(transitionType) {}

    static Ptr<MapTransitionInfo> CreateHome(HomeSceneStartType startType);

    bool IsHome() const { return m_IsHome; }
    HomeSceneStartType HomeStartType() const { return m_HomeStartType; }

    int32_t DungeonId = 0;
    bool IsDungeonNextFloor = false;
    int32_t NextFloor = 0;
    MapTransitionType TransitionType = MapTransitionType::Tips;

private:
    bool m_IsHome = false;
    HomeSceneStartType m_HomeStartType = HomeSceneStartType::Normal;
};

} // namespace Velk
