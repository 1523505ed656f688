/*
 * Builds, multiplies and takes apart 4x4 matrices. The single-part makers go through Compose with
 * neutral values for the other parts, while projections, inverses, transposes and determinants are
 * glm's, reached by reinterpreting the same sixteen floats. Rotation and LossyScale read the parts
 * back from the columns.
 */
#include "engine/math/Matrix4.h"

#include "engine/math/Floats4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

// Needs both types to hold their floats column after column; bit_cast checks only that the sizes
// match.
glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}
Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

} // namespace

Matrix4 Matrix4::Translate(Vector3 offset) {
    return Compose(offset, Quaternion::Identity(), Vector3::One());
}
Matrix4 Matrix4::Rotate(Quaternion rotation) {
    return Compose(Vector3::Zero(), rotation, Vector3::One());
}
Matrix4 Matrix4::Scale(Vector3 scale) {
    return Compose(Vector3::Zero(), Quaternion::Identity(), scale);
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float near, float far) {
    return FromGlm(glm::perspectiveLH_NO(fieldOfView * Math::DEG_TO_RAD, aspect, near, far));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    // Each column is `*this * column`, its four sums in the same order, taken side by side in the vector registers.
    const auto columnsOf = [](const Matrix4& matrix) { return std::bit_cast<std::array<Floats4, 4>>(matrix.columns); };
    const std::array<Floats4, 4> mine = columnsOf(*this);
    // Starts as a copy of first, and each column is read in full before it is overwritten.
    std::array<Floats4, 4> product = columnsOf(first);
    for (Floats4& column : product)
        column = mine[0] * column[0] + mine[1] * column[1] + mine[2] * column[2] + mine[3] * column[3];
    return std::bit_cast<Matrix4>(product);
}

Matrix4 Matrix4::Inverse() const {
    // isnormal turns away zero, subnormal, infinite and NaN determinants. A uniform scale of 1e-13
    // has one near 1e-39, which is subnormal, and so gives zeros.
    return std::isnormal(Determinant()) ? FromGlm(glm::inverse(ToGlm(*this))) : FromColumns({}, {}, {}, {});
}

Matrix4 Matrix4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Quaternion Matrix4::Rotation() const {
    // The z and y columns are where +z and +y end up; LookRotation normalises them, so their scale
    // drops out.
    return Quaternion::LookRotation(columns[2].XYZ(), columns[1].XYZ());
}

Vector3 Matrix4::LossyScale() const {
    // One sign cannot tell which axis was mirrored: a scale of (1, -2, 3) comes back as (-1, 2,
    // 3).
    return {columns[0].XYZ().Magnitude() * Math::Sign(Determinant()), columns[1].XYZ().Magnitude(),
            columns[2].XYZ().Magnitude()};
}

} // namespace Engine
