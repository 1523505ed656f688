/*
 * Builds action maps and control schemes from JSON, and finds, enables, filters and disposes of
 * their actions. Each action is shared by its map and by the asset's own flat list, so switching a
 * map on also shows in the asset. The collection methods therefore cover one map's actions or the
 * whole asset's, depending on which is asked.
 */
#include "engine/input/actions/InputActionAsset.h"

#include "engine/core/Error.h"
#include "engine/core/format/Json.h"

namespace Engine {
namespace {

// For optional members: a missing one reads as empty text. Required ones are read with At instead.
std::string TextOf(const Json& json, std::string_view member) {
    return json.Get(member, "").AsString();
}

Uuid IdOf(const Json& json) {
    const std::optional<Uuid> id = Uuid::Parse(TextOf(json, "id"));
    if (!id)
        throw FormatException("No valid id in " + json.ToString());
    return *id;
}

InputBinding ReadBinding(const Json& json, bool isPart) {
    return {.id = IdOf(json),
            .name = TextOf(json, "name"),
            .path = json.At("path").AsString(),
            .interactions = TextOf(json, "interactions"),
            .processors = TextOf(json, "processors"),
            .groups = TextOf(json, "groups"),
            .isComposite = json.Contains("parts"),
            .isPartOfComposite = isPart};
}

Ptr<InputAction> ReadAction(const Json& json) {
    // Anything but exactly "Value" gives a button, a missing type included.
    const auto type = TextOf(json, "type") == "Value" ? InputAction::Type::Value : InputAction::Type::Button;
    const Ptr<InputAction> action = Make<InputAction>(json.At("name").AsString(), type, IdOf(json));
    for (const Json& binding : json.At("bindings").AsArray()) {
        action->AddBinding(ReadBinding(binding, false));
        if (const Json* parts = binding.Find("parts")) {
            // Parts must directly follow their composite, since an action groups them by that
            // order. A composite with four parts and then a plain binding fill indexes 0 to 5 but
            // make two sources.
            for (const Json& part : parts->AsArray())
                action->AddBinding(ReadBinding(part, true));
        }
    }
    return action;
}

Ptr<InputActionMap> ReadMap(const Json& json) {
    std::vector<Ptr<InputAction>> actions;
    std::ranges::transform(json.At("actions").AsArray(), std::back_inserter(actions), &ReadAction);
    return Make<InputActionMap>(json.At("name").AsString(), IdOf(json), std::move(actions));
}

InputControlScheme ReadScheme(const Json& json) {
    InputControlScheme scheme{json.At("name").AsString(), json.At("bindingGroup").AsString()};
    std::ranges::transform(json.At("devices").AsArray(), std::back_inserter(scheme.devices), &Json::AsString);
    return scheme;
}

} // namespace

bool InputActionCollection::Contains(const Ptr<InputAction>& action) const {
    return std::ranges::count(m_Actions, action) > 0;
}

Ptr<InputAction> InputActionCollection::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Text that is not an id leaves this empty, which equals no action's id, so only the name can
    // match. The first match in list order wins, also when two maps use the same action name.
    const std::optional<Uuid> id = Uuid::Parse(nameOrId);
    for (const Ptr<InputAction>& action : m_Actions) {
        if (action->Name() == nameOrId || action->Id() == id)
            return action;
    }
    if (throwIfNotFound)
        throw ArgumentException("No input action '" + std::string(nameOrId) + "'");
    return nullptr;
}

BindingPlace InputActionCollection::FindBinding(const BindingMask& mask) const {
    for (const Ptr<InputAction>& action : m_Actions) {
        // The index counts within this action's own bindings, not in the joined list that Bindings
        // returns.
        if (const int index = action->FindBinding(mask); index >= 0)
            return {action, index};
    }
    return {};
}

std::vector<InputBinding> InputActionCollection::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const Ptr<InputAction>& action : m_Actions)
        std::ranges::copy(action->Bindings(), std::back_inserter(bindings));
    return bindings;
}

void InputActionCollection::RemoveAllBindingOverrides() {
    // Rebuilds every action, even one without overrides, so whatever is in progress is canceled.
    std::ranges::for_each(m_Actions, &InputAction::RemoveAllBindingOverrides);
}

void InputActionCollection::Enable() {
    // An action that is already enabled keeps its phase and its place in the update order.
    std::ranges::for_each(m_Actions, &InputAction::Enable);
}

void InputActionCollection::Disable() {
    std::ranges::for_each(m_Actions, &InputAction::Disable);
}

bool InputActionCollection::IsEnabled() const {
    return std::ranges::any_of(m_Actions, &InputAction::IsEnabled);
}

InputActionMap::InputActionMap(std::string name, Uuid id, std::vector<Ptr<InputAction>> actions)
    : m_Name(std::move(name)), m_Id(id) {
    // The list belongs to the base class, so the initializer list cannot set it.
    m_Actions = std::move(actions);
}

Ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    const Ptr<InputActionAsset> asset = Make<InputActionAsset>();
    asset->m_Name = TextOf(json, "name");
    // Stores the map and appends its actions to the asset's list in one go. File order is kept,
    // and searches over the whole asset follow it.
    for (const Json& map : json.At("maps").AsArray())
        std::ranges::copy(asset->m_Maps.emplace_back(ReadMap(map))->Actions(), std::back_inserter(asset->m_Actions));
    if (const Json* schemes = json.Find("controlSchemes"))
        std::ranges::transform(schemes->AsArray(), std::back_inserter(asset->m_Schemes), &ReadScheme);
    return asset;
}

void InputActionAsset::Dispose() {
    // The flat list holds the actions of every map, so the maps need no pass of their own.
    std::ranges::for_each(m_Actions, &InputAction::Dispose);
}

Ptr<InputActionMap> InputActionAsset::FindActionMap(std::string_view name) const {
    const auto found = std::ranges::find(m_Maps, name, &InputActionMap::Name);
    if (found == m_Maps.end())
        throw ArgumentException("No input action map '" + std::string(name) + "'");
    return *found;
}

Ptr<InputAction> InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const Ptr<InputActionMap>& map : m_Maps) {
        // With a map "Player", the text "Player/Jump" looks for "Jump" in that map alone. Once a
        // prefix fits, neither the other maps nor the whole text are tried.
        if (nameOrId.starts_with(map->Name() + "/"))
            return map->FindAction(nameOrId.substr(map->Name().size() + 1), throwIfNotFound);
    }
    // The base version is named explicitly; a plain call would come back to this override without
    // end.
    return InputActionCollection::FindAction(nameOrId, throwIfNotFound);
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_Schemes, name, &InputControlScheme::name);
    return found != m_Schemes.end() ? static_cast<int>(found - m_Schemes.begin()) : -1;
}

void InputActionAsset::SetFilter(BindingFilter filter) {
    m_Filter = std::move(filter);
    // Each action rebuilds its sources with its own copy, which cancels what is in progress.
    for (const Ptr<InputAction>& action : m_Actions)
        action->SetFilter(m_Filter);
}

} // namespace Engine
