#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

/// Registers a StoredEvent member inside VELK_REGISTER. In a layout it is a list of listeners:
///
///     "onClick": [{"target": "../Panel", "method": "SetAlpha", "argument": 0.5}]
#define VELK_STORED_EVENT(name) type.Field(#name, ::Engine::Detail::ListenersOf(VELK_MEMBER(name)))

namespace Engine {

/// A registered method of a component. It is given `argument` when there is one; else the event's arguments if it takes
/// them, or nothing.
struct StoredListener {
    Handle<Component> target;
    std::string method;
    Value argument;
};

struct StoredListeners {
    /// A listener whose target is gone is skipped; one that fails is logged, and the others still run.
    void CallAll(std::span<const Value> arguments) const;

    std::vector<StoredListener> stored;
};

/// An Action that also has listeners stored in a layout. Those are copied with their object and run first.
template <class... Args>
class StoredEvent : public StoredListeners, public Action<Args...> {
public:
    void Invoke(const Args&... args) const {
        const Action<Args...> callbacks = *this;
        if (!stored.empty()) {
            CallAll(std::array<Value, sizeof...(Args)>{Value(args)...});
        }
        callbacks.Invoke(args...);
    }
    void operator()(const Args&... args) const { Invoke(args...); }
};

namespace Detail {

/// The list lies at the very start of its event.
template <class Owner, std::derived_from<StoredListeners> Event>
auto ListenersOf(Event Owner::* event) {
    static_assert(!std::is_polymorphic_v<Event>);
    return reinterpret_cast<std::vector<StoredListener> Owner::*>(event);
}

} // namespace Detail
} // namespace Engine
