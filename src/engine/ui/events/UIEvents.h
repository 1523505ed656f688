#pragma once

#include "engine/core/Log.h"
#include "engine/core/containers/LentVector.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

/// Sends events to the components that implement an interface, the engine's or any other:
///
///     UIEvents::SendUp(hit, &IPointerDownHandler::OnPointerDown, event);
namespace Engine::UIEvents {

template <class Interface>
bool Handles(const Ptr<Component>& component) {
    return component->IsActiveAndEnabled() && component.template Is<Interface>();
}

/// Adds to `handlers` the active and enabled components of the object that implement the interface. None for no
/// object.
template <class Interface>
void HandlersOn(const Handle<SceneObject>& object, std::vector<Ptr<Component>>& handlers) {
    for (const Ptr<Component>& component : object ? object->Components() : std::span<const Ptr<Component>>()) {
        if (Handles<Interface>(component)) {
            handlers.push_back(component);
        }
    }
}

/// The nearest object, from this one upward, that handles the interface.
template <class Interface>
Handle<SceneObject> FindHandler(Handle<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), &Handles<Interface>)) {
        object = object->Parent();
    }
    return object;
}

/// To the object's own handlers, as they are when it is sent; false when it has none. An exception in one is logged
/// and the others still run. Allocates nothing once an event has been sent to as many handlers.
template <class Interface, class... Parameters, class... Arguments>
bool Send(const Handle<SceneObject>& object, void (Interface::*method)(Parameters...), Arguments&&... arguments) {
    LentVector<Ptr<Component>> lent;
    std::vector<Ptr<Component>>& handlers = *lent;
    HandlersOn<Interface>(object, handlers);
    for (const Ptr<Component>& handler : handlers) {
        if (!handler->IsDestroyed()) {
            RunLogged(handler.Get(), [&] { (dynamic_cast<Interface&>(*handler).*method)(arguments...); });
        }
    }
    return !handlers.empty();
}

/// To the nearest object that handles it, which is returned.
template <class Interface, class... Parameters, class... Arguments>
Handle<SceneObject> SendUp(const Handle<SceneObject>& object, void (Interface::*method)(Parameters...),
                           Arguments&&... arguments) {
    const Handle<SceneObject> taker = FindHandler<Interface>(object);
    Send(taker, method, arguments...);
    return taker;
}

} // namespace Engine::UIEvents
