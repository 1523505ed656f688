#include "framework/binding/binders/ContextHelper.h"

#include "engine/scene/Scene.h"
#include "framework/binding/model/BindingCensus.h"

namespace Nivora::DataBinding::ContextHelper {
namespace {

/// Puts a copy into the world, which is when it wakes.
Handle<SceneObject> Place(const Ptr<SceneObject>& copy, const Vector3& position, const Quaternion& rotation,
                          const Handle<Transform>& parent) {
    copy->GetTransform()->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->GetTransform()->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    if (parent)
        copy->SetParent(parent->GetSceneObject(), KeepPose::Local);
    else
        copy->MoveToScene(Scene::Active());
    return copy;
}

} // namespace

Handle<ContextBinder> GetBelongingContext(const Component& component) {
    const Handle<SceneObject> parent = component.GetSceneObject()->Parent();
    return parent ? parent->GetComponentInParent<ContextBinder>(Inactive::Include) : nullptr;
}

Handle<ContextBinder> GetBelongingContextWithSelf(const Component& component) {
    return component.GetComponentInParent<ContextBinder>(Inactive::Include);
}

Handle<IContext> GetContext(const Component& component) {
    return component.GetComponent<IContext>();
}

Handle<IContext> GetContextInChildren(const Component& component) {
    return component.GetComponentInChildren<IContext>();
}

Handle<SceneObject> InstanciatePrefabWithBindContext(const Handle<SceneObject>& prefab, const Ptr<IContext>& context,
                                                     const Vector3& position, const Quaternion& rotation,
                                                     const Handle<Transform>& parent) {
    const Ptr<SceneObject> copy = CopyAsTemplate(*prefab);
    if (const Handle<ContextBinder> contextBinder = copy->GetComponent<ContextBinder>())
        contextBinder->SetContext(context);
    return Place(copy, position, rotation, parent);
}

Handle<SceneObject> InstanciatePrefabWithContext(const Handle<SceneObject>& prefab, const Ptr<IContext>& context,
                                                 const Vector3& position, const Quaternion& rotation,
                                                 const Handle<Transform>& parent) {
    if (!prefab->GetComponent<ContextBinder>())
        throw Exception("Context not found.");
    return InstanciatePrefabWithBindContext(prefab, context, position, rotation, parent);
}

Handle<SceneObject> InstanciatePrefabWithContextType(const Handle<SceneObject>& prefab, const TypeInfo& type,
                                                     const Vector3& position, const Quaternion& rotation,
                                                     const Handle<Transform>& parent) {
    const Ptr<SceneObject> copy = CopyAsTemplate(*prefab);
    DestroyImmediately(copy->GetComponent<ContextBinder>());
    copy->AddComponent(type);
    return Place(copy, position, rotation, parent);
}

void EventProviderSafeInvoke(IContext& viewModel, std::string_view path) {
    const Ptr<EventProvider> provider = viewModel.GetEventProvider(path);
    if (provider)
        BindingCensus::Bound(viewModel, path); // an event that the screen raises, such as "Open"
    EventProviderExtensions::SafeInvoke(provider);
}

void EventProviderOpen(IContext& viewModel) {
    EventProviderSafeInvoke(viewModel, "Open");
}

void EventProviderClose(IContext& viewModel) {
    EventProviderSafeInvoke(viewModel, "Close");
}

} // namespace Nivora::DataBinding::ContextHelper
