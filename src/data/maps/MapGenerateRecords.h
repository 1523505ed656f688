#pragma once

#include "data/RecordsFwd.h"
#include "data/maps/MapEnums.h"
#include "data/record/Model.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// All that a map is built from.
struct MapGenerateInfoModel final : Model {
    uint64_t SceneId = 0;
    WireArray<Ptr<GimmickModel>> Gimmicks;
    Ptr<MapModel> Map;
    WireArray<Ptr<MapEnemyGroupModel>> MapEnemyGroups;
    WireArray<Ptr<DungeonPartInstallationModel>> DungeonPartInstallations;
    WireArray<Ptr<UserGimmickModel>> UserGimmicks;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;

    // Attached by the client when the map is the home.
    Ptr<HomeDataSetModel> HomeDataSet;
    WireArray<Ptr<UserFarmModel>> UserFarms;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
};

/// Enemies that appear together.
struct MapEnemyGroupModel final : Model {
    int32_t AreaId = 0;
    int32_t No = 0;
    EnemyGroupPopType PopType{};
    EnemyGroupBehavior Behavior{};
    EnemyGroupPerformanceType PerformanceType{};
    /// The threshold of the pop types that count defeats.
    int32_t DefeatCount = 0;
    /// The group whose defeat brings this one.
    int32_t PopTriggerNo = 0;
    float PopTime = 0;
    float RepopTime = 0;
    bool CanRunAway = false;
    WireArray<Ptr<MapEnemyPopPointModel>> MapEnemyPopPoints;
    int32_t LeaderEnemyUniqueId = 0;

    int32_t TriggerDefeatedCount = 0; ///< How many of group `PopTriggerNo` have fallen.
};

/// Where enemies of a group appear, relative to its area.
struct MapEnemyPopPointModel final : Model {
    int32_t No = 0;
    Vector3 RelativePosition;
    float RelativeAngleY = 0;
    float Radius = 0;
    WireArray<Ptr<EnemyUnitModel>> EnemyUnits;

    /// Where that area lies: zero until a dungeon has installed its part.
    Vector3 AreaPosition() const { return m_AreaPosition; }
    int32_t AreaAngleY() const { return m_AreaAngleY; }
    void UpdateAreaTransform(Vector3 position, int32_t angleY);

private:
    Vector3 m_AreaPosition;
    int32_t m_AreaAngleY = 0;
};

} // namespace Velk
