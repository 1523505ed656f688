#include "engine/math/Bounds.h"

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
    // Culling places a box for each renderer on every frame: the columns are read in place. Each reach is at least
    // zero, so that the sum is the same from any start.
    const auto& [x, y, z, offset] = matrix.columns;
    const auto size = [](Vector3 vector) {
        return Vector3(std::abs(vector.x), std::abs(vector.y), std::abs(vector.z));
    };
    const Vector3 reach = size(x.XYZ() * extents.x) + size(y.XYZ() * extents.y) + size(z.XYZ() * extents.z);
    const Vector3 placed = (x * center.x + y * center.y + z * center.z).XYZ() + offset.XYZ();
    return {placed, reach * 2};
}

} // namespace Engine
