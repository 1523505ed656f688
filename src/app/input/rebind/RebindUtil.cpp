/*
 * Converts the overrides of bindings to JSON text and applies such text again. Saving walks one
 * action map and writes a record for each binding that has an override. Loading clears the whole
 * collection, reads the records into a list and then applies them in order, finding each binding
 * by its id.
 */
#include "app/input/rebind/RebindUtil.h"

#include "engine/core/Error.h"

namespace Velk::InputRebind {
namespace {

constexpr const char* NO_OVERRIDE = "NULL";

// A missing member and the text "NULL" both mean no override. An empty string is kept as a value,
// so it stays distinct from no override.
std::optional<std::string> OptionalText(const Json& json, std::string_view member) {
    const std::string text = json.Get(member, NO_OVERRIDE).AsString();
    return text == NO_OVERRIDE ? std::nullopt : std::optional(text);
}

void Apply(const BindingOverrideJson& record, const InputActionCollection& actions) {
    const std::optional<Uuid> id = Uuid::Parse(record.id);
    // An empty id is not reported as malformed. It leaves the place empty and ends in the
    // exception below.
    if (!id && !record.id.empty())
        throw FormatException("Malformed id in a key binding override: '" + record.id + "'");
    const BindingPlace place = id ? actions.FindBinding({.id = id}) : BindingPlace();
    if (!place.action)
        throw NotImplementedException("A key binding override names no binding: '" + record.id + "'");
    place.action->ApplyBindingOverride(place.index, {record.path, record.interactions, record.processors});
}

} // namespace

BindingOverrideJson BindingOverrideJson::FromBinding(const InputBinding& binding) {
    // The effective path is stored, not the path override. A binding that overrides only its
    // interactions therefore also gets its current path as an override when it is loaded.
    return {binding.action, binding.id.ToString(), binding.EffectivePath(), binding.overrides.interactions,
            binding.overrides.processors};
}

BindingOverrideJson BindingOverrideJson::FromJson(const Json& json) {
    const auto text = [&](std::string_view member) { return json.Get(member, "").AsString(); };
    return {text("action"), text("id"), text("path"), OptionalText(json, "interactions"),
            OptionalText(json, "processors")};
}

Json BindingOverrideJson::ToJson() const {
    return Json::Members{{"action", action},
                         {"id", id},
                         {"path", path},
                         {"interactions", interactions.value_or(NO_OVERRIDE)},
                         {"processors", processors.value_or(NO_OVERRIDE)}};
}

std::string RebindUtil::SaveBindingOverridesAsJson(const Ptr<InputActionMap>& actions) {
    if (!actions)
        throw ArgumentException("actions");
    BindingOverrideListJson list;
    for (const InputBinding& binding : actions->Bindings())
        AddBindingOverrideJsonTo(binding, list, actions->Name());
    // Empty text is a valid save: loading it just removes the overrides.
    if (list.bindings.empty())
        return {};

    Json json;
    for (const BindingOverrideJson& record : list.bindings)
        json["bindings"].Append(record.ToJson());
    return json.ToString();
}

void RebindUtil::AddBindingOverrideJsonTo(const InputBinding& binding, BindingOverrideListJson& list,
                                          const std::string& mapName) {
    // FromBinding fills in the bare action name, which is replaced here: "Attack" in the map
    // "Player" becomes "Player/Attack".
    if (binding.overrides.Any())
        list.bindings.emplace_back(BindingOverrideJson::FromBinding(binding)).action = mapName + "/" + binding.action;
}

void RebindUtil::LoadBindingOverridesFromJson(const Ptr<InputActionCollection>& actions, std::string_view json) {
    // Runs before the text is looked at, so bindings without a record, or empty text, end with no
    // overrides.
    actions->RemoveAllBindingOverrides();
    if (json.empty())
        return;
    const Json document = Json::Parse(json);
    BindingOverrideListJson list;
    // All records are converted before the first is applied, so one that cannot be converted stops
    // the load with no override set.
    std::ranges::transform(document.At("bindings").AsArray(), std::back_inserter(list.bindings),
                           &BindingOverrideJson::FromJson);
    for (const BindingOverrideJson& record : list.bindings)
        Apply(record, *actions);
}

} // namespace Velk::InputRebind
