#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

namespace SceneObjectExtension {

/// These two give none for no object.
template <class T>
Handle<T> AddComponentIfNotExists(const Handle<SceneObject>& object) {
    return object ? object->GetOrAddComponent<T>() : nullptr;
}

template <class T>
Handle<T> SafeGetComponent(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

/// At the parent's own pose.
Handle<SceneObject> CreateChild(const Handle<SceneObject>& parent, std::string name);

/// With a T on it, after which it is named by default.
template <class T>
Handle<T> CreateChild(const Handle<SceneObject>& parent, std::string name = {}) {
    return CreateChild(parent, name.empty() ? TypeOf<T>().Name() : std::move(name))->template AddComponent<T>();
}

/// On the active descendants, depth first.
template <class T>
std::vector<Handle<T>> GetComponentsInChildrenWithoutSelf(const Handle<SceneObject>& object) {
    std::vector<Handle<T>> components = object->GetComponentsInChildren<T>();
    components.erase(components.begin(), components.begin() + std::ssize(object->GetComponents<T>()));
    return components;
}

template <class T>
Handle<T> GetComponentInChildrenWithoutSelf(const Handle<SceneObject>& object) {
    const std::vector<Handle<T>> components = GetComponentsInChildrenWithoutSelf<T>(object);
    return components.empty() ? nullptr : components.front();
}

/// Whether the object is on one of the layers, given as numbers or as enumeration values.
bool IsMatchLayer(const Handle<SceneObject>& object, auto... layers) {
    return ((object->Layer() == static_cast<int>(layers)) || ...);
}

/// These two ignore an absent object.
void SetLayerWithChildren(const Handle<SceneObject>& object, int layer);
void DestroyChildren(const Handle<SceneObject>& object);

} // namespace SceneObjectExtension

namespace SceneObjectUtility {

using SceneObjectExtension::IsMatchLayer;
using SceneObjectExtension::SetLayerWithChildren;

/// Instantiates a template under its own name. Anything that is not a scene object gives a warning and none.
Handle<SceneObject> Realizes(const Handle<Object>& original);

} // namespace SceneObjectUtility

namespace Util {

/// On the object and all its descendants.
void SetLayerAndTag(const Handle<SceneObject>& target, int layer, const std::string& tag);

} // namespace Util

} // namespace Velk
