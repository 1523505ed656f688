#include "engine/math/Bounds.h"

#include "engine/math/Floats4.h"
#include "engine/math/Matrix4.h"

#include <cmath>

namespace Engine {
namespace {

Vector3 Abs(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

} // namespace

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, Vector3::Zero()});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = Abs(other.center - center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = 0;
    float leave = Math::INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (toMin > 0 || toMax < 0)
                return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(toMin / speed, toMax / speed));
        leave = std::min(leave, std::max(toMin / speed, toMax / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Culling places a box for each renderer on every frame: the columns are read in place and worked out side by
    // side in vector registers, each float as the vectors' own operations give it. Each reach is at least zero, so
    // that the sum is the same from any start.
    const Floats4 x = Load(matrix.columns[0]), y = Load(matrix.columns[1]), z = Load(matrix.columns[2]);
    const Floats4 reach = Abs(x * extents.x) + Abs(y * extents.y) + Abs(z * extents.z);
    const Floats4 placed = x * center.x + y * center.y + z * center.z + Load(matrix.columns[3]);
    // The size that the box is made from, halved, as the constructor halves it.
    const Floats4 half = reach * 2 * 0.5f;
    Bounds bounds;
    bounds.center = {placed[0], placed[1], placed[2]};
    bounds.extents = {half[0], half[1], half[2]};
    return bounds;
}

} // namespace Engine
