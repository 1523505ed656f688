#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

struct MapEnemyPopPointModel;

namespace MapEnemyPopPointModelExtensions {

/// The spawn point's place in the world: its relative position turned by its area's angle and moved to the area.
Vector3 GetPosition(const MapEnemyPopPointModel& point);

} // namespace MapEnemyPopPointModelExtensions

} // namespace Velk
