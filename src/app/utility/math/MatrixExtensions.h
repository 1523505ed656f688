#pragma once

#include "engine/math/Matrix4.h"

namespace Velk::MatrixExtensions {

inline Vector3 ToPosition(const Matrix4& matrix) {
    return matrix.Position();
}

inline Quaternion ToRotation(const Matrix4& matrix) {
    return Quaternion::LookRotation(matrix.Column(2).XYZ(), matrix.Column(1).XYZ());
}

/// The lengths of the first three columns, so never negative.
inline Vector3 ToScale(const Matrix4& matrix) {
    return {matrix.Column(0).Magnitude(), matrix.Column(1).Magnitude(), matrix.Column(2).Magnitude()};
}

} // namespace Velk::MatrixExtensions
