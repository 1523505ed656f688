/*
 * Turns a spawn point stored relative to its area into a world position and facing.
 */
#include "ingame/map/MapEnemyPopPointModelExtensions.h"

#include "data/maps/MapGenerateRecords.h"
#include "engine/math/Quaternion.h"

namespace Velk {

Vector3 MapEnemyPopPointModelExtensions::GetPosition(const MapEnemyPopPointModel& point) {
    const Quaternion turn = Quaternion::Euler(0, static_cast<float>(point.AreaAngleY()), 0);
    // Turning comes before moving, so the point swings around its area's origin.
    return turn * point.RelativePosition + point.AreaPosition();
}

float MapEnemyPopPointModelExtensions::GetAngleY(const MapEnemyPopPointModel& point) {
    // 350 plus 20 gives 370.
    return point.RelativeAngleY + static_cast<float>(point.AreaAngleY());
}

Vector3 MapEnemyPopPointModelExtensions::GetRotation(const MapEnemyPopPointModel& point) {
    return {0, GetAngleY(point), 0};
}

} // namespace Velk
