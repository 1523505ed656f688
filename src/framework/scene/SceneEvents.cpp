/*
 * Turns event values into names and finds the methods of a scene type that handle them. Handler
 * entries and dispatched events go through the same naming rules, so their texts can be compared
 * directly. A caller gets a type's entries, asks CanRespondTo of an entry, and only then calls
 * Invoke on it.
 */
#include "framework/scene/SceneEvents.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"

#include <map>

namespace Nivora::SceneManagement {

namespace {

void CheckIsEventName(const Value& eventValue) {
    if (eventValue.IsNone() || eventValue.Is<std::string>() || eventValue.Type()->Kind() == TypeKind::Enum)
        return;
    throw ArgumentException(Format("invalid event name: {0} : {1}", eventValue, eventValue.Type()->FullName()));
}

/// The name of each enumerated event dispatched so far, by its type and number: a dispatch in play builds no text.
std::map<std::pair<const TypeInfo*, std::int64_t>, std::string> enumeratedNames;
const ProcessReset resetNames([] { enumeratedNames.clear(); });

} // namespace

SceneEventHandlerAttribute::SceneEventHandlerAttribute(Value source) : m_Source(std::move(source)) {
    CheckIsEventName(m_Source);
}

std::string SceneEventHandlerAttribute::Resolve(const Value& eventValue) {
    CheckIsEventName(eventValue);
    if (eventValue.IsNone() || eventValue.Is<std::string>())
        return eventValue.As<std::string>();
    return eventValue.Type()->FullName() + "." + eventValue.ToString();
}

std::string_view SceneEventHandlerAttribute::ResolveKept(const Value& eventValue) {
    CheckIsEventName(eventValue);
    if (eventValue.IsNone())
        return {};
    if (const auto* text = eventValue.TryGet<std::string>())
        return *text;
    const TypeInfo& type = *eventValue.Type();
    // The type belongs in the key because two enumerations can share a number.
    const std::pair key(&type, type.ReadInteger(eventValue.Storage()));
    // A map's elements stay in place when others are added, so views handed out earlier remain
    // valid until the names are cleared.
    auto found = enumeratedNames.find(key);
    if (found == enumeratedNames.end())
        found = enumeratedNames.emplace(key, Resolve(eventValue)).first;
    return found->second;
}

bool Handlers::Entry::CanRespondTo(std::string_view name, const Value& param) const {
    if (!Name.empty() && Name != name)
        return false;
    return Method.Parameters().empty() || Method.Accepts({&param, 1});
}

// Passes nothing or the one value, by the method's parameter count, which must not exceed 1
// because the span starts at a single value. A result that is not a bool counts as not taken.
bool Handlers::Entry::Invoke(Object& scene, const Value& param) const {
    return Method.Invoke(&scene, {&param, Method.Parameters().size()}).AsOr(false);
}

// A type without handlers keeps an empty list, so it is not scanned again either. The reference
// stays valid while other types are added.
const std::vector<Handlers::Entry>& Handlers::Get(const TypeInfo& type) {
    const auto [slot, isNew] = m_Entries.try_emplace(&type);
    if (isNew) {
        for (const MethodInfo& method : type.Methods()) {
            for (const Value& attribute : method.Attributes()) {
                if (const auto* tag = attribute.TryGet<SceneEventHandlerAttribute>())
                    slot->second.push_back({method, tag->Name()});
            }
        }
    }
    return slot->second;
}

} // namespace Nivora::SceneManagement
