/*
 * Component-wise helpers for vectors: each public function hands EachComponent a rule for one
 * float, and the angle wrapping can also be called for a single angle.
 */
#include "app/utility/math/VectorExtensions.h"

namespace Velk::Vector3Extension {

namespace {

Vector3 EachComponent(Vector3 v, auto change) {
    return {change(v.x), change(v.y), change(v.z)};
}

} // namespace

Vector3 ModifyIsNaN(Vector3 v) {
    return EachComponent(v, [](float component) { return std::isnan(component) ? 0.0f : component; });
}

Vector3 Round(Vector3 v, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    return EachComponent(v, [scale](float component) { return Math::Round(component * scale) / scale; });
}

bool Approximately(Vector3 a, Vector3 b) {
    const auto truncate = [](float component) { return std::trunc(component); };
    // Truncation goes toward zero, so 0.9 equals -0.9, while 0.99 and 1.01 differ.
    return EachComponent(a, truncate) == EachComponent(b, truncate);
}

Vector3 WrapRotation180(Vector3 rotation) {
    return EachComponent(rotation, WrapRotation180Support);
}

float WrapRotation180Support(float angle) {
    // At least one turn is taken off: 190 becomes -170. 900 holds two whole turns and becomes 180.
    const auto wholeTurns = [](float degrees) { return std::trunc(std::max(degrees / 360, 1.0f)) * 360; };
    if (angle > 180)
        angle -= wholeTurns(angle);
    if (angle < -180)
        angle += wholeTurns(-angle);
    return angle;
}

} // namespace Velk::Vector3Extension
