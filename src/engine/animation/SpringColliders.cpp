/*
 * Moves a ball out of a sphere, a capsule or a rectangle, and works out the wind's acceleration at
 * a point. Sphere and capsule both come down to one nearest point and share KeepAway, while the
 * panel works in its object's own space. Positions go in and come out in world space, and a ball
 * that does not touch gets its centre back unchanged.
 */
#include "engine/animation/SpringColliders.h"

#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(SpringSphereCollider) {
    VELK_FIELDS(radius);
}

VELK_REGISTER(SpringCapsuleCollider) {
    VELK_FIELDS(radius, height);
}

VELK_REGISTER(SpringPanelCollider) {
    VELK_FIELDS(width, height);
}

VELK_REGISTER(WindVolume) {
    VELK_FIELDS(strength, period, wavelength);
}

namespace {

Vector3 KeepAway(Vector3 point, Vector3 from, float distance) {
    const Vector3 offset = point - from;
    return offset.SqrMagnitude() >= distance * distance ? point : from + offset.Normalized() * distance;
}

float WorldRadius(const Component& collider, float radius) {
    // Measured along the local x axis, so under uneven scale the x scale alone sets the radius.
    return collider.GetTransform()->TransformVector({radius, 0, 0}).Magnitude();
}

} // namespace

Vector3 SpringSphereCollider::PushOut(Vector3 center, float ballRadius) const {
    return KeepAway(center, GetTransform()->Position(), WorldRadius(*this, radius) + ballRadius);
}

Vector3 SpringCapsuleCollider::PushOut(Vector3 center, float ballRadius) const {
    // The axis starts at the object's origin and is not centred on it. With height 0.3, a y of 0.5
    // gives 0.3 and a y of -0.1 gives 0.
    const float along = Math::Clamp(GetTransform()->InverseTransformPoint(center).y, 0, height);
    return KeepAway(center, GetTransform()->TransformPoint({0, along, 0}), WorldRadius(*this, radius) + ballRadius);
}

Vector3 SpringPanelCollider::PushOut(Vector3 center, float ballRadius) const {
    const Vector3 local = GetTransform()->InverseTransformPoint(center);
    const Vector3 scale = GetTransform()->LossyScale();
    // The ball's radius in local units: 0.1 under a z scale of 2 is 0.05. A flat z scale would
    // divide by zero.
    const float depth = scale.z != 0 ? ballRadius / std::abs(scale.z) : ballRadius;
    // Only a slab one depth thick on either side of the plane pushes. The edges are not widened by
    // the ball's radius.
    if (std::abs(local.x) > width / 2 || std::abs(local.y) > height / 2 || local.z >= depth || local.z < -depth)
        return center;
    return GetTransform()->TransformPoint({local.x, local.y, depth});
}

Vector3 WindVolume::AccelerationAt(Vector3 position) const {
    const Vector3 direction = GetTransform()->Forward();
    // Both values are divisors below. Without gusts the wind blows steadily at full strength.
    if (period <= 0 || wavelength <= 0) {
        return direction * strength;
    }
    const double gusts = Clock::Time() / period - Vector3::Dot(position, direction) / wavelength;
    // Maps the sine from -1..1 to 0..1, so a strength of 4 swings between 0 and 4 and does not
    // turn back.
    return direction * (strength * static_cast<float>(1 + std::sin(gusts * 2 * Math::PI)) / 2);
}

} // namespace Engine
