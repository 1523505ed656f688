/*
 * Finds the cap centres of an upright capsule by stepping the same distance up or down from its
 * centre.
 */
#include "actors/movement/CapsuleUtility.h"

namespace Velk::CapsuleUtility {

float GetDistanceToPoint(float height, float radius) {
    // Height 2 and radius 0.5 give 0.5. A height below twice the radius gives a negative distance,
    // which puts the top point under the bottom one.
    return height / 2 - radius;
}

Vector3 GetCapsuleTopPoint(const Vector3& position, const Vector3& center, float height, float radius) {
    return position + center + Vector3::Up() * GetDistanceToPoint(height, radius);
}

Vector3 GetCapsuleBottomPoint(const Vector3& position, const Vector3& center, float height, float radius) {
    return position + center + Vector3::Down() * GetDistanceToPoint(height, radius);
}

Vector3 GetCapsulePoint(const Vector3& position, const Vector3& center, float height, float radius, bool isTop) {
    return isTop ? GetCapsuleTopPoint(position, center, height, radius)
                 : GetCapsuleBottomPoint(position, center, height, radius);
}

} // namespace Velk::CapsuleUtility
