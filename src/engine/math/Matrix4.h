#pragma once

#include "engine/math/Floats4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// Stored by columns, the last being the translation; the default is the identity. In a * b, b applies first.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static constexpr Matrix4 Identity() { return {}; }
    static constexpr Matrix4 FromColumns(Vector4 x, Vector4 y, Vector4 z, Vector4 w) { return {{x, y, z, w}}; }
    /// Scales, then rotates, then translates. Inline, so that a caller that goes on with the product keeps it in
    /// registers rather than reading it back from memory.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
        const auto [x, y, z, w] = rotation;
        return FromColumns(Vector4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
                           Vector4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
                           Vector4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z,
                           Vector4(position, 1));
    }
    static Matrix4 Translate(Vector3 offset);
    static Matrix4 Rotate(Quaternion rotation);
    static Matrix4 Scale(Vector3 scale);
    /// Projections look along +z and map [near, far] to clip depth [-1, 1]. The field of view is vertical.
    static Matrix4 Perspective(float fieldOfView, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr bool operator==(const Matrix4&) const = default;
    float& operator()(int row, int column) { return columns.at(static_cast<std::size_t>(column))[row]; }
    float operator()(int row, int column) const { return Column(column)[row]; }
    Matrix4 operator*(const Matrix4& first) const;
    Matrix4& operator*=(const Matrix4& first) { return *this = *this * first; }
    /// The point and vector products are inline: a character's move and culling take several of them a frame, and a
    /// caller that goes on with the result keeps it in registers.
    Vector4 operator*(Vector4 vector) const {
        return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
    }

    Vector4 Column(int column) const { return columns.at(static_cast<std::size_t>(column)); }
    Vector4 Row(int row) const { return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]}; }
    /// Sixteen floats, column after column.
    const float* Data() const { return &columns[0].x; }

    /// For affine matrices: ignores the bottom row.
    Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Position(); }
    /// Ignores the translation too. Worked out on whole columns side by side, each part as `Vector4`'s products and
    /// sums give it in the same order, to the bit: three products of a column by a part and two sums, where the parts
    /// one at a time would take twice as many instructions.
    Vector3 TransformVector(Vector3 vector) const {
        const Floats4 sum = Load(columns[0]) * vector.x + Load(columns[1]) * vector.y + Load(columns[2]) * vector.z;
        return {sum[0], sum[1], sum[2]};
    }
    /// With the perspective divide.
    Vector3 ProjectPoint(Vector3 point) const {
        const Vector4 projected = *this * Vector4(point, 1);
        return projected.XYZ() / projected.w;
    }

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    float Determinant() const;

    /// The parts that Compose took. Shear is lost, and a mirroring shows as a negative x scale.
    Vector3 Position() const { return columns[3].XYZ(); }
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
};

} // namespace Engine
