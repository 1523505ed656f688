#pragma once

#include "engine/core/Log.h"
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

/// The active and enabled components of the object that implement the interface. None for no object.
template <class Interface>
std::vector<Ptr<Component>> HandlersOn(const Handle<SceneObject>& object) {
    std::vector<Ptr<Component>> handlers;
    for (const Ptr<Component>& component : object ? object->Components() : std::span<const Ptr<Component>>()) {
        if (Handles<Interface>(component)) {
            handlers.push_back(component);
        }
    }
    return handlers;
}

/// The nearest object, from this one upward, that handles the interface.
template <class Interface>
Handle<SceneObject> FindHandler(Handle<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), &Handles<Interface>)) {
        object = object->Parent();
    }
    return object;
}

/// To the object's own handlers; false when it has none. An exception in one is logged and the others still run.
template <class Interface, class... Parameters, class... Arguments>
bool Send(const Handle<SceneObject>& object, void (Interface::*method)(Parameters...), Arguments&&... arguments) {
    const std::vector<Ptr<Component>> handlers = HandlersOn<Interface>(object);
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
