#pragma once

#include "engine/scene/Transform.h"

// Setting one axis of a pose. Each function returns the transform.

namespace Velk {

namespace TransformPositionExtension {

Handle<Transform> SetPositionX(Handle<Transform> transform, float value);
Handle<Transform> SetPositionY(Handle<Transform> transform, float value);
Handle<Transform> SetPositionZ(Handle<Transform> transform, float value);
Handle<Transform> SetLocalPositionX(Handle<Transform> transform, float value);
Handle<Transform> SetLocalPositionY(Handle<Transform> transform, float value);
Handle<Transform> SetLocalPositionZ(Handle<Transform> transform, float value);

} // namespace TransformPositionExtension

namespace TransformScaleExtension {

Handle<Transform> SetLocalScaleX(Handle<Transform> transform, float value);
Handle<Transform> SetLocalScaleY(Handle<Transform> transform, float value);
Handle<Transform> SetLocalScaleZ(Handle<Transform> transform, float value);

} // namespace TransformScaleExtension

namespace TransformAngleExtension {

/// The rotation becomes that about the one axis alone: the other angles become 0.
Handle<Transform> SetEulerAnglesX(Handle<Transform> transform, float angle);
Handle<Transform> SetEulerAnglesY(Handle<Transform> transform, float angle);
Handle<Transform> SetEulerAnglesZ(Handle<Transform> transform, float angle);
Handle<Transform> SetLocalEulerAnglesX(Handle<Transform> transform, float angle);
Handle<Transform> SetLocalEulerAnglesY(Handle<Transform> transform, float angle);
Handle<Transform> SetLocalEulerAnglesZ(Handle<Transform> transform, float angle);
/// Turns about the object's own axis.
Handle<Transform> AddLocalEulerAnglesX(Handle<Transform> transform, float angle);
Handle<Transform> AddLocalEulerAnglesY(Handle<Transform> transform, float angle);
Handle<Transform> AddLocalEulerAnglesZ(Handle<Transform> transform, float angle);

} // namespace TransformAngleExtension

} // namespace Velk
