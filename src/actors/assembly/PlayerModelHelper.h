#pragma once

namespace Engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Velk {

namespace PlayerModelHelper {

/// Moves the first skin of `baseModel` onto the skeleton that drives `bodySkinRenderer`: a new object beside the
/// body's skin, named like the moved one, with its mesh and materials, bound to the body's bones of the same names.
/// `baseModel` is destroyed at once. With a `layer` other than -1 the new skin goes on that layer. None when either
/// skin is missing.
Handle<Transform> AddSkin(const Handle<SceneObject>& baseModel, const Handle<SkinnedMeshRenderer>& bodySkinRenderer,
                          int layer);

} // namespace PlayerModelHelper

} // namespace Velk
