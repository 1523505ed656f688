/*
 * Searches, lists and alters transform hierarchies. Path listing and layer setting rest on
 * WalkChildren, which visits parents before their children. The name searches instead recurse
 * through FindInEachChild, which receives the search itself as a function pointer. Searches answer
 * null for a null transform, while the path and pose functions need one that exists.
 */
#include "app/utility/hierarchy/TransformExtension.h"

namespace Velk {

namespace TransformExtension {
namespace {

std::vector<std::string> CollectPaths(const Handle<Transform>& transform,
                                      std::string (*pathOf)(const Handle<Transform>&)) {
    std::vector<std::string> paths{pathOf(transform)};
    // The walk leaves out its starting point, whose path is therefore put in first. The lambda
    // returns nothing, so the walk covers every descendant.
    WalkChildren(transform, [&](const Handle<Transform>& child) { paths.push_back(pathOf(child)); });
    return paths;
}

// Finishes one child's whole subtree before the next child, so with children A and B a match deep
// under A wins over a direct child of B.
Handle<Transform> FindInEachChild(const Transform& transform, std::string_view name,
                                  Handle<Transform> (*find)(const Handle<Transform>&, std::string_view)) {
    for (const Ptr<SceneObject>& child : transform.GetSceneObject()->Children()) {
        if (Handle<Transform> found = find(child->GetTransform(), name))
            return found;
    }
    return nullptr;
}

} // namespace

std::string GetHierarchyPath(const Handle<Transform>& transform) {
    return transform->GetSceneObject()->Path();
}

std::string GetHierarchyPathWithoutRoot(const Handle<Transform>& transform) {
    if (!transform->Parent())
        return {};
    // Cuts the root's name and the slash after it: "Root/Arm/Hand" loses 4 + 1 characters and
    // leaves "Arm/Hand".
    return GetHierarchyPath(transform).substr(transform->Root()->GetSceneObject()->Name().size() + 1);
}

std::vector<std::string> GetHierarchyPaths(const Handle<Transform>& transform) {
    return CollectPaths(transform, &GetHierarchyPath);
}

std::vector<std::string> GetHierarchyPathsWithoutRoot(const Handle<Transform>& transform) {
    std::vector<std::string> paths = CollectPaths(transform, &GetHierarchyPathWithoutRoot);
    // A root yields an empty path, which is dropped here.
    std::erase(paths, "");
    return paths;
}

Handle<Transform> FindChildByName(const Handle<Transform>& transform, std::string_view name) {
    if (!transform)
        return nullptr;
    const Handle<Transform> child = transform->Find(name);
    return child ? child : FindInEachChild(*transform, name, &FindChildByName);
}

Handle<Transform> FindChildByName(const Handle<SceneObject>& object, std::string_view name) {
    return object ? FindChildByName(object->GetTransform(), name) : nullptr;
}

Handle<Transform> FindByName(const Handle<Transform>& transform, std::string_view name) {
    if (Handle<Transform> descendant = FindChildByName(transform, name))
        return descendant;
    // The search above accepts null, so null can still arrive here and must be tested before the
    // name is read.
    return transform && transform->GetSceneObject()->Name() == name ? transform : nullptr;
}

Handle<Transform> FindActiveChildByName(const Handle<Transform>& transform, std::string_view name) {
    // Because the recursion comes back through this test, an inactive object hides its whole
    // subtree.
    if (!transform || !transform->GetSceneObject()->IsActiveSelf())
        return nullptr;
    if (const Handle<Transform> child = transform->Find(name))
        return child->GetSceneObject()->IsActiveSelf() ? child : nullptr;
    return FindInEachChild(*transform, name, &FindActiveChildByName);
}

void SetLayerWithChildren(const Handle<Transform>& transform, int layer) {
    if (!transform)
        return;
    // WalkChildren does not visit the transform it starts from, so its own layer is set here.
    transform->GetSceneObject()->SetLayer(layer);
    WalkChildren(transform, [layer](const Handle<Transform>& child) { child->GetSceneObject()->SetLayer(layer); });
}

void DestroyChildren(const Handle<Transform>& transform) {
    if (!transform)
        return;
    for (const Handle<Transform>& child : transform->Children())
        Destroy(child->GetSceneObject());
}

// The values are local, so the transform ends up at its parent's pose.
Handle<Transform> SetDefault(Handle<Transform> transform) {
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
    return transform;
}

Handle<Transform> Set(Handle<Transform> transform, Vector3 position, Quaternion rotation) {
    transform->SetPositionAndRotation(position, rotation);
    return transform;
}

Handle<Transform> Set(Handle<Transform> transform, Vector3 position, Vector3 eulerAngles) {
    return Set(std::move(transform), position, Quaternion::Euler(eulerAngles));
}

Handle<Transform> CopyWorld(Handle<Transform> transform, const Handle<Transform>& from) {
    transform->SetPositionAndRotation(from->Position(), from->Rotation());
    // Only the local scale is copied, so under a parent scaled by 2 the result is larger than the
    // same scale under an unscaled one.
    transform->SetLocalScale(from->LocalScale());
    return transform;
}

// Under parents with different poses, equal local values still give different world poses.
Handle<Transform> CopyLocal(Handle<Transform> transform, const Handle<Transform>& from) {
    transform->SetLocalPosition(from->LocalPosition());
    transform->SetLocalRotation(from->LocalRotation());
    transform->SetLocalScale(from->LocalScale());
    return transform;
}

} // namespace TransformExtension

float TransformUtility::GetAngle(const Handle<Transform>& me, Vector3 targetPosition) {
    const Vector3 direction = (targetPosition - me->Position()).Normalized();
    const Vector3 forward = me->Forward();
    // XZ() drops the height, so a target that is higher up but straight ahead gives 0.
    const float angle = Vector2::Angle(forward.XZ(), direction.XZ());
    return forward.x * direction.z > 0 ? -angle : angle;
}

} // namespace Velk
