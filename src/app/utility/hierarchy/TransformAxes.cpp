/*
 * Changes one axis of a transform's position, scale or rotation and hands the same transform back,
 * so calls can be chained. The position and scale setters read the current vector, replace one
 * component in a copy and write the whole vector back. The angle setters read nothing and write a
 * complete rotation, so the last of several chained ones wins. The Add functions turn onward from
 * the present rotation instead. Each function dereferences the transform, so it must not be null.
 */
#include "app/utility/hierarchy/TransformAxes.h"

namespace Velk {

namespace {

// Works on its own copy of the vector, with a member pointer choosing the component: {1, 2, 3}
// with &Vector3::y and 9 gives {1, 9, 3}.
Vector3 With(Vector3 vector, float Vector3::* axis, float value) {
    vector.*axis = value;
    return vector;
}

} // namespace

namespace TransformPositionExtension {

// This is world space, so under a rotated parent more than one local component may change.
Handle<Transform> SetPositionX(Handle<Transform> transform, float value) {
    transform->SetPosition(With(transform->Position(), &Vector3::x, value));
    return transform;
}

Handle<Transform> SetPositionY(Handle<Transform> transform, float value) {
    transform->SetPosition(With(transform->Position(), &Vector3::y, value));
    return transform;
}

Handle<Transform> SetPositionZ(Handle<Transform> transform, float value) {
    transform->SetPosition(With(transform->Position(), &Vector3::z, value));
    return transform;
}

// Measured in the parent's space, so the world position also depends on the parent's pose.
Handle<Transform> SetLocalPositionX(Handle<Transform> transform, float value) {
    transform->SetLocalPosition(With(transform->LocalPosition(), &Vector3::x, value));
    return transform;
}

Handle<Transform> SetLocalPositionY(Handle<Transform> transform, float value) {
    transform->SetLocalPosition(With(transform->LocalPosition(), &Vector3::y, value));
    return transform;
}

Handle<Transform> SetLocalPositionZ(Handle<Transform> transform, float value) {
    transform->SetLocalPosition(With(transform->LocalPosition(), &Vector3::z, value));
    return transform;
}

} // namespace TransformPositionExtension

namespace TransformScaleExtension {

// The value replaces the factor and does not multiply it: 2 on a scale of {3, 1, 1} gives {2, 1,
// 1}.
Handle<Transform> SetLocalScaleX(Handle<Transform> transform, float value) {
    transform->SetLocalScale(With(transform->LocalScale(), &Vector3::x, value));
    return transform;
}

Handle<Transform> SetLocalScaleY(Handle<Transform> transform, float value) {
    transform->SetLocalScale(With(transform->LocalScale(), &Vector3::y, value));
    return transform;
}

Handle<Transform> SetLocalScaleZ(Handle<Transform> transform, float value) {
    transform->SetLocalScale(With(transform->LocalScale(), &Vector3::z, value));
    return transform;
}

} // namespace TransformScaleExtension

namespace TransformAngleExtension {

Handle<Transform> SetEulerAnglesX(Handle<Transform> transform, float angle) {
    transform->SetRotation(Quaternion::AngleAxis(angle, Vector3::Right()));
    return transform;
}

Handle<Transform> SetEulerAnglesY(Handle<Transform> transform, float angle) {
    transform->SetRotation(Quaternion::AngleAxis(angle, Vector3::Up()));
    return transform;
}

Handle<Transform> SetEulerAnglesZ(Handle<Transform> transform, float angle) {
    transform->SetRotation(Quaternion::AngleAxis(angle, Vector3::Forward()));
    return transform;
}

// Relative to the parent, whose own rotation still applies on top.
Handle<Transform> SetLocalEulerAnglesX(Handle<Transform> transform, float angle) {
    transform->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Right()));
    return transform;
}

Handle<Transform> SetLocalEulerAnglesY(Handle<Transform> transform, float angle) {
    transform->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Up()));
    return transform;
}

Handle<Transform> SetLocalEulerAnglesZ(Handle<Transform> transform, float angle) {
    transform->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Forward()));
    return transform;
}

// Calls accumulate: two with 30 turn by 60 in all, whereas SetLocalEulerAnglesX called twice with
// 30 leaves 30.
Handle<Transform> AddLocalEulerAnglesX(Handle<Transform> transform, float angle) {
    transform->Rotate(Vector3::Right() * angle);
    return transform;
}

Handle<Transform> AddLocalEulerAnglesY(Handle<Transform> transform, float angle) {
    transform->Rotate(Vector3::Up() * angle);
    return transform;
}

// Turns about different axes do not commute, so the order of chained Add calls affects the result.
Handle<Transform> AddLocalEulerAnglesZ(Handle<Transform> transform, float angle) {
    transform->Rotate(Vector3::Forward() * angle);
    return transform;
}

} // namespace TransformAngleExtension

} // namespace Velk
