#pragma once

#include "engine/math/Color.h"

namespace Velk {

namespace Vector2Extension {

constexpr Vector3 ToVector3XY(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}

constexpr Vector3 ToVector3XZ(Vector2 v, float y = 0) {
    return {v.x, y, v.y};
}

} // namespace Vector2Extension

namespace Vector3Extension {

constexpr Vector3 WithoutY(Vector3 v, float y = 0) {
    return {v.x, y, v.z};
}

constexpr Vector2 ToVector2XY(Vector3 v) {
    return v.XY();
}

constexpr Vector2 ToVector2XZ(Vector3 v) {
    return v.XZ();
}

constexpr Vector4 ToVector4(Vector3 v, float w = 1) {
    return {v.x, v.y, v.z, w};
}

constexpr Color ToColor(Vector3 v) {
    return {v.x, v.y, v.z};
}

constexpr Vector3 Mul(Vector3 v, Vector3 factors) {
    return Vector3::Scale(v, factors);
}

constexpr Vector3 Div(Vector3 v, Vector3 divisors) {
    return {v.x / divisors.x, v.y / divisors.y, v.z / divisors.z};
}

/// Replaces every component that is not a number by 0.
Vector3 ModifyIsNaN(Vector3 v);
/// To a number of decimal places, halves going to the even neighbour.
Vector3 Round(Vector3 v, int digits);
/// Whether the components are equal once their fractions are cut off.
bool Approximately(Vector3 a, Vector3 b);
Vector3 WrapRotation180(Vector3 rotation);
/// Brings an angle within 540 degrees of zero into [-180, 180]. One from further out may stay outside.
float WrapRotation180Support(float angle);

} // namespace Vector3Extension

namespace Vector4Extension {

constexpr Vector2 ToVector2XY(Vector4 v) {
    return {v.x, v.y};
}

constexpr Vector2 ToVector2ZW(Vector4 v) {
    return {v.z, v.w};
}

constexpr Vector3 ToVector3(Vector4 v) {
    return v.XYZ();
}

constexpr Vector3 ToVector3XY(Vector4 v) {
    return {v.x, v.y, 0};
}

constexpr Color ToColor(Vector4 v) {
    return Color(v);
}

} // namespace Vector4Extension

namespace ColorExtension {

constexpr Vector3 ToVector3(Color color) {
    return {color.r, color.g, color.b};
}

constexpr Vector4 ToVector4(Color color) {
    return color.ToVector4();
}

} // namespace ColorExtension

} // namespace Velk
