#pragma once

#include "data/RecordsFwd.h"
#include "data/maps/MapEnums.h"
#include "data/record/Model.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// The route drawn while the player travels between maps.
struct MapMovingPathModel final : Model {
    WireString StartName;
    Vector3 StartPos;
    WireString EndName;
    WireString EndDescription;
    Vector3 EndPos;
    WireArray<Vector3> PathControlPoints;
    Vector3 RootPos;
    float ScaleFactor = 0;
};

/// A move to a warp point of a map.
struct MapTransitionModel final : Model {
    Velk::MapType MapType{};
    uint64_t MapId = 0;
    int32_t WarpId = 0;
    MapTransitionType TransitionType{};
};

struct MapResultLogModel final : Model {
    WireArray<Ptr<MapRetireLogModel>> RetireLogs;
};

/// Where a unit fell, and to whom.
struct MapRetireLogModel final : Model {
    int32_t X = 0;
    int32_t Z = 0;
    int64_t LastAttackEnemyId = 0;
    int32_t PlayableCharacterId = 0;
    WireArray<int32_t> RemainPlayableCharacterIds;
};

} // namespace Velk
