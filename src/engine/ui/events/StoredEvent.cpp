/*
 * Runs the listeners that a layout stored for an event. Each target is pinned, its registered
 * methods are searched by name, and the first that accepts the arguments is invoked. A listener's
 * own argument is first converted to the parameter's type; without one, the event's arguments are
 * tried, then none. When nothing fits, an error is logged against the target.
 */
#include "engine/ui/events/StoredEvent.h"

#include "engine/core/Log.h"

namespace Engine {

VELK_REGISTER(StoredListener) {
    VELK_FIELDS(target, method, argument);
}

namespace {

/// A file does not say which kind of number it means.
Value ConvertNumber(const Value& value, const TypeInfo& wanted) {
    const TypeInfo& held = *value.Type();
    const bool isInteger = held.Kind() == TypeKind::Integer;
    if (wanted.Kind() == TypeKind::Float && (isInteger || held.Kind() == TypeKind::Float)) {
        Value converted = Value::DefaultOf(wanted);
        wanted.WriteFloat(converted.Data(), isInteger ? static_cast<double>(held.ReadInteger(value.Data()))
                                                      : held.ReadFloat(value.Data()));
        return converted;
    }
    // A float held for an integer parameter falls through unchanged, leaving Accepts to decide,
    // while an integer 1 for a float parameter has become 1.0 above.
    if (isInteger && (wanted.Kind() == TypeKind::Integer || wanted.Kind() == TypeKind::Enum)) {
        Value converted = Value::DefaultOf(wanted);
        wanted.WriteInteger(converted.Data(), held.ReadInteger(value.Data()));
        return converted;
    }
    return value;
}

bool TryCall(const MethodInfo& method, Component& target, std::span<const Value> arguments) {
    const bool accepts = method.Accepts(arguments);
    if (accepts) {
        method.Invoke(&target, arguments);
    }
    return accepts;
}

void Call(const StoredListener& listener, Component& target, std::span<const Value> arguments) {
    for (const MethodInfo& method : target.GetTypeInfo().Methods()) {
        if (method.Name() != listener.method) {
            continue;
        }
        if (listener.argument.IsNone()) {
            // A method that refuses the event's arguments is tried with none before a later method
            // of the same name is looked at.
            if (TryCall(method, target, arguments) || TryCall(method, target, {})) {
                return;
            }
        } else if (method.Parameters().size() == 1 &&
                   TryCall(method, target, std::array{ConvertNumber(listener.argument, *method.Parameters()[0])})) {
            return;
        }
    }
    EngineLog::Error("No registered method \"" + listener.method + "\" takes the event's arguments", &target);
}

} // namespace

void StoredListeners::CallAll(std::span<const Value> arguments) const {
    // Walks a copy, so a listener that changes the list does not upset the loop.
    for (const StoredListener& listener : std::vector(stored)) {
        if (const Ptr<Component> target = listener.target.Pin()) {
            RunLogged(target.Get(), [&] { Call(listener, *target, arguments); });
        }
    }
}

} // namespace Engine
