#pragma once

#include "engine/scene/Transform.h"

// Functions that change a transform return it, so that calls chain.

namespace Velk {

namespace TransformExtension {

/// "Root/Parent/Name".
std::string GetHierarchyPath(const Handle<Transform>& transform);
/// "Parent/Name"; empty for the root.
std::string GetHierarchyPathWithoutRoot(const Handle<Transform>& transform);
/// Of the transform and all its descendants, parents first.
std::vector<std::string> GetHierarchyPaths(const Handle<Transform>& transform);
std::vector<std::string> GetHierarchyPathsWithoutRoot(const Handle<Transform>& transform);

/// A child by name or path, else the same search in each child in turn. None for no transform.
Handle<Transform> FindChildByName(const Handle<Transform>& transform, std::string_view name);
Handle<Transform> FindChildByName(const Handle<SceneObject>& object, std::string_view name);
/// A descendant, else the transform itself.
Handle<Transform> FindByName(const Handle<Transform>& transform, std::string_view name);
/// Only among active objects. An inactive child of that name ends the search below its parent.
Handle<Transform> FindActiveChildByName(const Handle<Transform>& transform, std::string_view name);

/// Visits the descendants, parents first. A visitor that returns true skips that child's subtree and its later
/// siblings.
template <class Visitor>
void WalkChildren(const Handle<Transform>& transform, Visitor&& visit) {
    for (int index = 0; index < transform->ChildCount(); ++index) {
        const Handle<Transform> child = transform->GetChild(index);
        if constexpr (std::is_void_v<decltype(visit(child))>)
            visit(child);
        else if (visit(child))
            return;
        WalkChildren(child, visit);
    }
}

/// These two ignore an absent transform.
void SetLayerWithChildren(const Handle<Transform>& transform, int layer);
void DestroyChildren(const Handle<Transform>& transform);

/// The local pose of a new object.
Handle<Transform> SetDefault(Handle<Transform> transform);
Handle<Transform> Set(Handle<Transform> transform, Vector3 position, Quaternion rotation);
Handle<Transform> Set(Handle<Transform> transform, Vector3 position, Vector3 eulerAngles);
/// World position and rotation, and local scale.
Handle<Transform> CopyWorld(Handle<Transform> transform, const Handle<Transform>& from);
Handle<Transform> CopyLocal(Handle<Transform> transform, const Handle<Transform>& from);

} // namespace TransformExtension

namespace TransformUtility {

using TransformExtension::SetLayerWithChildren;

/// Degrees between the forward direction and that to a target, on the ground plane. It is negative when forward.x and
/// the z of the direction to the target have the same sign.
float GetAngle(const Handle<Transform>& me, Vector3 targetPosition);

} // namespace TransformUtility

} // namespace Velk
