#pragma once

#include "engine/math/Vector3.h"

namespace Velk::CapsuleUtility {

/// From the centre of an upright capsule to the centre of either cap.
float GetDistanceToPoint(float height, float radius);
/// The centre of the top cap of an upright capsule at the position with that centre.
Vector3 GetCapsuleTopPoint(const Vector3& position, const Vector3& center, float height, float radius);
Vector3 GetCapsuleBottomPoint(const Vector3& position, const Vector3& center, float height, float radius);
Vector3 GetCapsulePoint(const Vector3& position, const Vector3& center, float height, float radius, bool isTop);

} // namespace Velk::CapsuleUtility
