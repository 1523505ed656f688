#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// Shows a thin line in world space for so many seconds, as a developer's marker.
void DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds);

} // namespace Engine
