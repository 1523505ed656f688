#pragma once

#include "engine/math/Color.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

namespace CanvasLayoutUtil {

inline constexpr Vector3 ZERO = Vector3::Zero();
inline constexpr Vector3 ONE = Vector3::One();

/// Rebuilds the target's layout, and then its parent's for as long as the one just rebuilt has a size fitter.
void SizeFitLayoutForceRebuildImmediately(const Handle<Transform>& target);
/// The same walk, leaving the rebuilding to the next layout pass.
void MarkSizeFitLayoutRebuild(const Handle<Transform>& target);
/// Anchors the rectangle to its parent's corners. The offsets stay.
void RectTransformFullExpand(const Handle<RectTransform>& target);

} // namespace CanvasLayoutUtil

namespace RectTransformExtensions {

Handle<RectTransform> SetAnchoredPositionX(Handle<RectTransform> rect, float value);
Handle<RectTransform> SetAnchoredPositionY(Handle<RectTransform> rect, float value);

} // namespace RectTransformExtensions

namespace Vector2Extension {

/// Into the local space of a canvas rectangle that uiCamera shows; (0, 0) for a point that misses its plane.
Vector2 ConvertPositionScreen2Local(Vector2 screenPosition, const Handle<Camera>& uiCamera,
                                    const Handle<RectTransform>& canvas);
Vector2 ConvertPositionWorld2Screen(Vector3 worldPosition, const Handle<Camera>& uiCamera,
                                    const Handle<Camera>& worldCamera, const Handle<RectTransform>& canvas);

} // namespace Vector2Extension

namespace SceneObjectExtension {

/// Colours every UI graphic of the object and its active descendants.
void SetGrahicColorWithChildren(const Handle<SceneObject>& object, Color color);

} // namespace SceneObjectExtension

} // namespace Velk
