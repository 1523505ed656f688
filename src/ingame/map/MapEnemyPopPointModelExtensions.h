#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

struct MapEnemyPopPointModel;

namespace MapEnemyPopPointModelExtensions {

/// The spawn point's place in the world: its relative position turned by its area's angle and moved to the area.
Vector3 GetPosition(const MapEnemyPopPointModel& point);
/// The point's facing in degrees: its own angle plus its area's, not wrapped.
float GetAngleY(const MapEnemyPopPointModel& point);
/// The Euler angles of that facing.
Vector3 GetRotation(const MapEnemyPopPointModel& point);

} // namespace MapEnemyPopPointModelExtensions

} // namespace Velk
