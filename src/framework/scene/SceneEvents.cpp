#include "framework/scene/SceneEvents.h"

#include "engine/core/format/Format.h"

namespace Nivora::SceneManagement {

namespace {

void CheckIsEventName(const Value& eventValue) {
    if (eventValue.IsNone() || eventValue.Is<std::string>() || eventValue.Type()->Kind() == TypeKind::Enum)
        return;
    throw ArgumentException(Format("invalid event name: {0} : {1}", eventValue, eventValue.Type()->FullName()));
}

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

bool Handlers::Entry::CanRespondTo(std::string_view name, const Value& param) const {
    if (!Name.empty() && Name != name)
        return false;
    return Method.Parameters().empty() || Method.Accepts({&param, 1});
}

bool Handlers::Entry::Invoke(Object& scene, const Value& param) const {
    return Method.Invoke(&scene, {&param, Method.Parameters().size()}).AsOr(false);
}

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
