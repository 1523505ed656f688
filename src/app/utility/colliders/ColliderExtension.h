#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class BoxCollider;
class CapsuleCollider;
class Collider;
class PhysicsBody;
class SphereCollider;

} // namespace Engine

// The point of a collider's surface that is nearest to a point, also one inside it. Both are in world space, but the
// shapes are measured in their own, unscaled.
namespace Velk {

namespace ColliderExtension {
/// For shapes other than these three, the nearest point of the bounds.
Vector3 ClosestPointOnCollider(const Collider& collider, Vector3 point);
} // namespace ColliderExtension

namespace SphereColliderExtension {
Vector3 ClosestPointOnCollider(const SphereCollider& sphere, Vector3 point);
}

namespace CapsuleColliderExtension {
Vector3 ClosestPointOnCollider(const CapsuleCollider& capsule, Vector3 point);
}

namespace BoxColliderExtension {
Vector3 ClosestPointOnCollider(const BoxCollider& box, Vector3 point);
}

/// Whether a body's position is frozen along world axes.
namespace RigidbodyExtension {
bool IsFreezeX(const PhysicsBody& body);
bool IsFreezeY(const PhysicsBody& body);
bool IsFreezeZ(const PhysicsBody& body);
bool IsFreezeXZ(const PhysicsBody& body);
} // namespace RigidbodyExtension

} // namespace Velk
