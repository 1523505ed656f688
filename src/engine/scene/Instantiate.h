#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A deep copy of a template or a live object, named "X(Clone)", as a template of its own: nothing is created
/// until it gets a parent or a scene. Registered fields are copied. References into the original tree now point
/// into the copy, assets are shared, and other registered objects that a field owns are copied as well.
Ptr<SceneObject> CopyAsTemplate(const SceneObject& original);

/// Copies `original` into the world, under `parent` or into the active scene.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Handle<Transform>& parent = nullptr,
                                KeepPose keep = KeepPose::Local);
/// At a world pose.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Vector3& position,
                                const Quaternion& rotation, const Handle<Transform>& parent = nullptr);
/// Copies `original` into the world inactive, to be set up before it is shown: the components of the copy, and of
/// whatever joins its tree until it is first activated, are created as they would be in an active tree, but none is
/// enabled until the copy is activated. Destroyed before that, they hear that they are destroyed.
Handle<SceneObject> InstantiateInactive(const Handle<SceneObject>& original, const Handle<Transform>& parent = nullptr,
                                        KeepPose keep = KeepPose::Local);

namespace Detail {
Handle<Component> CounterpartOf(const Component& original, const SceneObject& copy);
Ptr<Object> CloneObject(const Object& original);
} // namespace Detail

/// Copies a component's scene object, and returns that component of the copy.
template <std::derived_from<Component> T, class... Placement>
Handle<T> Instantiate(const Handle<T>& original, const Placement&... placement) {
    const Handle<SceneObject> copy = Instantiate(original->GetSceneObject(), placement...);
    return copy ? Detail::CounterpartOf(*original, *copy).template As<T>() : nullptr;
}

/// Copies a data asset or another registered object by the rules of CopyAsTemplate.
template <class T>
Ptr<T> Clone(const Ptr<T>& original) {
    return Detail::CloneObject(*original).template Cast<T>();
}

} // namespace Engine
