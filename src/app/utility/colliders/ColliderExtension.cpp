/*
 * Projects a world-space point onto a collider's surface and tests which position axes of a body
 * are frozen. The general ClosestPointOnCollider picks a shape by its runtime type and hands over
 * to that shape's function. Those functions share ProjectAroundCenter, which does the conversion
 * between spaces, so each supplies only the geometry relative to its own centre.
 */
#include "app/utility/colliders/ColliderExtension.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Transform.h"

namespace Velk {

namespace {

/// Runs `project` on the point's offset from the shape's centre, in the collider's space.
template <class Shape>
Vector3 ProjectAroundCenter(const Shape& shape, Vector3 point, auto project) {
    const Transform& transform = *shape.GetTransform();
    // The centre is subtracted before projecting and added back before returning to world space,
    // since `project` works as if the shape sat at the origin.
    return transform.TransformPoint(shape.Center() + project(transform.InverseTransformPoint(point) - shape.Center()));
}

} // namespace

Vector3 ColliderExtension::ClosestPointOnCollider(const Collider& collider, Vector3 point) {
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return SphereColliderExtension::ClosestPointOnCollider(*sphere, point);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return CapsuleColliderExtension::ClosestPointOnCollider(*capsule, point);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return BoxColliderExtension::ClosestPointOnCollider(*box, point);
    return collider.WorldBounds().ClosestPoint(point);
}

Vector3 SphereColliderExtension::ClosestPointOnCollider(const SphereCollider& sphere, Vector3 point) {
    return ProjectAroundCenter(sphere, point, [&](Vector3 offset) { return offset.Normalized() * sphere.Radius(); });
}

Vector3 CapsuleColliderExtension::ClosestPointOnCollider(const CapsuleCollider& capsule, Vector3 point) {
    return ProjectAroundCenter(capsule, point, [&](Vector3 offset) {
        const int axis = ToNumber(capsule.Direction());
        // Half the length of the segment between the centres of the two end caps. Height includes
        // the caps: height 4 and radius 1 give 1.
        const float halfStraight = capsule.Height() / 2 - capsule.Radius();
        Vector3 onAxis;
        // Clamps the offset to that segment. With the numbers above, 3 along the axis becomes 1,
        // while 0.5 stays. The surface lies one radius from this point, towards the offset.
        onAxis[axis] = std::abs(offset[axis]) > halfStraight ? halfStraight * Math::Sign(offset[axis]) : offset[axis];
        return onAxis + (offset - onAxis).Normalized() * capsule.Radius();
    });
}

Vector3 BoxColliderExtension::ClosestPointOnCollider(const BoxCollider& box, Vector3 point) {
    return ProjectAroundCenter(box, point, [&](Vector3 offset) {
        const Vector3 half = box.Size() / 2;
        // Positive where the point lies beyond a face, negative where it is within. For half sizes
        // (1, 2, 3), an inside offset (0.5, 0, 0) gives (-0.5, -2, -3), so only x moves, to 1. An
        // outside offset (2, 3, 0) gives (1, 1, -3), so x and y are both clamped, giving (1, 2,
        // 0).
        const std::array beyondFace{std::abs(offset.x) - half.x, std::abs(offset.y) - half.y,
                                    std::abs(offset.z) - half.z};
        // Inside, this is the nearest face. Outside, it is one of those that the point lies beyond.
        const auto outermost = std::ranges::max_element(beyondFace) - beyondFace.begin();
        for (int axis = 0; axis < std::ssize(beyondFace); ++axis) {
            if (axis == outermost || beyondFace[axis] > 0)
                offset[axis] = Math::Sign(offset[axis]) * half[axis];
        }
        return offset;
    });
}

namespace RigidbodyExtension {

bool IsFreezeX(const PhysicsBody& body) {
    return (body.Constraints() & BodyConstraints::FREEZE_POSITION_X) != 0;
}

bool IsFreezeY(const PhysicsBody& body) {
    return (body.Constraints() & BodyConstraints::FREEZE_POSITION_Y) != 0;
}

bool IsFreezeZ(const PhysicsBody& body) {
    return (body.Constraints() & BodyConstraints::FREEZE_POSITION_Z) != 0;
}

bool IsFreezeXZ(const PhysicsBody& body) {
    return IsFreezeX(body) && IsFreezeZ(body);
}

} // namespace RigidbodyExtension

} // namespace Velk
