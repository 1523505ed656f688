#pragma once

#include "engine/core/CachedCast.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Calls `notify(listener, component)` for each component of the object that is a Listener, enabled or not, from the
/// component at `from` on. It allocates nothing, logs what a listener throws, and lets listeners add and destroy
/// components, or the object.
template <class Listener, class Notify>
void NotifyComponents(const Handle<SceneObject>& object, Notify notify, std::size_t from = 0) {
    for (std::size_t index = from; object && index < object->Components().size();) {
        Component* const component = object->Components()[index].Get();
        if (auto* listener = CachedCast<Listener>(component)) {
            const Ptr<Component> keepAlive(component);
            RunLogged(component, [&] { notify(*listener, *component); });
            if (component->IsDestroyed()) {
                continue;
            }
        }
        ++index;
    }
}

} // namespace Engine
