/*
 * Builds 2D rotations straight from a direction by the half-angle formulas, and turns values into
 * clamped rates.
 */
#include "app/utility/math/MathUtility.h"

namespace Velk::MathUtility {

Quaternion ConvertAngleTo2D(float x, float y) {
    const float turn = x > 0 ? -1.0f : 1.0f;
    // With y as the cosine of the turn, (1, 0) gives z = -0.707 and w = 0.707: 90 degrees
    // clockwise.
    return {0, 0, turn * std::sqrt((1 - y) / 2), std::sqrt((1 + y) / 2)};
}

Quaternion ConvertAngleTo2D(Vector3 direction) {
    return ConvertAngleTo2D(direction.x, direction.z);
}

float CalcRate(float current, float max) {
    return Math::Clamp01(current / max);
}

float CalcRate(float current, float min, float max) {
    return CalcRate(current - min, max - min);
}

bool IsPointInCircleXZ(Vector3 position, Vector3 center, float radius) {
    return (position - center).XZ().SqrMagnitude() <= radius * radius;
}

} // namespace Velk::MathUtility
