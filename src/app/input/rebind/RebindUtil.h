#pragma once

#include "engine/core/format/Json.h"
#include "engine/input/actions/InputActionAsset.h"

namespace Velk::InputRebind {

/// The stored form of one binding's overrides.
struct BindingOverrideJson {
    static BindingOverrideJson FromBinding(const InputBinding& binding);
    static BindingOverrideJson FromJson(const Json& json);
    Json ToJson() const;

    /// "Map/Action", for whoever reads the text: the id alone locates the binding.
    std::string action;
    std::string id;
    std::string path;
    /// Stored as "NULL" when there is no override.
    std::optional<std::string> interactions;
    std::optional<std::string> processors;
};

struct BindingOverrideListJson {
    std::vector<BindingOverrideJson> bindings;
};

/// Key bindings as text, and back.
struct RebindUtil {
    /// Empty when nothing is overridden.
    static std::string SaveBindingOverridesAsJson(const Ptr<InputActionMap>& actions);
    static void AddBindingOverrideJsonTo(const InputBinding& binding, BindingOverrideListJson& list,
                                         const std::string& mapName);
    /// Replaces all overrides. It throws at the first record that it cannot apply, and the earlier ones stay.
    static void LoadBindingOverridesFromJson(const Ptr<InputActionCollection>& actions, std::string_view json);
    /// -1 when there is none.
    static int GetBindingIndex(const InputAction& action, const Uuid& id) { return action.FindBinding({.id = id}); }
};

} // namespace Velk::InputRebind
