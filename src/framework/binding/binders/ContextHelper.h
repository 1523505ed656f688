#pragma once

#include "engine/scene/Instantiate.h"
#include "framework/binding/binders/ContextBinder.h"

namespace Nivora::DataBinding::ContextHelper {

/// The nearest context binder above the component's scene object, active or not.
Handle<ContextBinder> GetBelongingContext(const Component& component);
/// The same, but one on the scene object itself counts.
Handle<ContextBinder> GetBelongingContextWithSelf(const Component& component);

/// A component that is itself a context.
Handle<IContext> GetContext(const Component& component);
Handle<IContext> GetContextInChildren(const Component& component);

/// Copies a template to a world pose. If its root has a context binder, that has the context before anything wakes.
Handle<SceneObject> InstanciatePrefabWithBindContext(const Handle<SceneObject>& prefab, const Ptr<IContext>& context,
                                                     const Vector3& position, const Quaternion& rotation,
                                                     const Handle<Transform>& parent);

template <std::derived_from<Component> T>
Handle<T> InstanciatePrefabWithBindContext(const Handle<T>& prefab, const Ptr<IContext>& context,
                                           const Vector3& position, const Quaternion& rotation,
                                           const Handle<Transform>& parent) {
    return InstanciatePrefabWithBindContext(prefab->GetSceneObject(), context, position, rotation, parent)
        ->template GetComponent<T>();
}

/// The same, but throws when the root has no context binder.
Handle<SceneObject> InstanciatePrefabWithContext(const Handle<SceneObject>& prefab, const Ptr<IContext>& context,
                                                 const Vector3& position, const Quaternion& rotation,
                                                 const Handle<Transform>& parent);
/// The copy has a component of the given type in place of its context binder.
Handle<SceneObject> InstanciatePrefabWithContextType(const Handle<SceneObject>& prefab, const TypeInfo& type,
                                                     const Vector3& position, const Quaternion& rotation,
                                                     const Handle<Transform>& parent);

/// Invokes an event without arguments, if the view model has it.
void EventProviderSafeInvoke(IContext& viewModel, std::string_view path);
void EventProviderOpen(IContext& viewModel);
void EventProviderClose(IContext& viewModel);

} // namespace Nivora::DataBinding::ContextHelper
