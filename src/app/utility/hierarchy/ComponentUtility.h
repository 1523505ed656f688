#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace Velk {

namespace ComponentUtility {

/// Copies the registered fields that the class itself declares. False, and nothing copied, if the classes differ.
bool CopyOwnFields(const Component& source, Component& destination);

/// Gives the destination, or none if the classes differ.
template <class T>
Handle<T> Copy(const Handle<Component>& source, const Handle<T>& destination) {
    return CopyOwnFields(*source, *destination) ? destination : nullptr;
}

} // namespace ComponentUtility

/// Destroys a component, but not its scene object, when disposed.
class ComponentDisposer final : public Object, public IDisposable {
public:
    explicit ComponentDisposer(Handle<Component> component) : m_Component(std::move(component)) {}
    void Dispose() override { Destroy(std::exchange(m_Component, nullptr)); }

private:
    Handle<Component> m_Component;
};

class OnDestroyCallbackComponent final : public Component {
public:
    Action<> OnDestroyAction;

private:
    void WhenDestroyed() override { std::exchange(OnDestroyAction, {})(); }
};

class NotifyOnTransformChildrenChanged final : public Component {
public:
    /// A child was added, removed or moved.
    Action<> OnChildrenChanged;

private:
    void WhenChildrenChanged() override { OnChildrenChanged(); }
};

} // namespace Velk
