#include "ingame/map/MapEnemyPopPointModelExtensions.h"

#include "data/maps/MapGenerateRecords.h"
#include "engine/math/Quaternion.h"

namespace Velk {

Vector3 MapEnemyPopPointModelExtensions::GetPosition(const MapEnemyPopPointModel& point) {
    const Quaternion turn = Quaternion::Euler(0, static_cast<float>(point.AreaAngleY()), 0);
    return turn * point.RelativePosition + point.AreaPosition();
}

} // namespace Velk
