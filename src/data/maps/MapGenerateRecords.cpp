/*
 * Lists the fields of the map building records and stores the area placement that pop points are
 * relative to.
 */
#include "data/maps/MapGenerateRecords.h"

#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/UserGimmickModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/maps/MapModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

// The home and farm fields, which the client attaches, are left out of this list.
VELK_RECORD(MapGenerateInfoModel, SceneId, Gimmicks, Map, MapEnemyGroups, DungeonPartInstallations, UserGimmicks,
            GeneralItemDataSet);
// TriggerDefeatedCount is left out, being a running tally.
VELK_RECORD(MapEnemyGroupModel, AreaId, No, PopType, Behavior, PerformanceType, DefeatCount, PopTriggerNo, PopTime,
            RepopTime, CanRunAway, MapEnemyPopPoints, LeaderEnemyUniqueId);
VELK_RECORD(MapEnemyPopPointModel, No, RelativePosition, RelativeAngleY, Radius, EnemyUnits);

void MapEnemyPopPointModel::UpdateAreaTransform(Vector3 position, int32_t angleY) {
    m_AreaPosition = position;
    m_AreaAngleY = angleY;
}

} // namespace Velk
