/*
 * Carries out the vector's longer functions by lifting to Vector3 and taking x and y of the
 * result, so that both types share thresholds and edge cases.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"

namespace Engine {

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // From (0, 1) to (1, 0) the cross product is -1, giving -90. Opposite vectors have a cross
    // product of 0, which counts as positive: 180.
    return Angle(from, to) * Math::Sign(Cross(from, to));
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector3::ClampMagnitude(Vector3(vector), maxLength).XY();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    Vector3 speed(velocity);
    const Vector3 next = Vector3::SmoothDamp(Vector3(current), Vector3(target), speed, smoothTime, deltaTime, maxSpeed);
    // Vector3 updated the copy, so the new velocity must be handed back for the caller's next
    // step.
    velocity = speed.XY();
    return next.XY();
}

} // namespace Engine
