#pragma once

#include "engine/input/actions/InputAction.h"

namespace Engine {

/// Where a binding is. The index is -1 when it was not found.
struct BindingPlace {
    Ptr<InputAction> action;
    int index = -1;
};

/// Actions that are switched on and off together.
class InputActionCollection : public Object {
public:
    const std::vector<Ptr<InputAction>>& Actions() const { return m_Actions; }
    bool Contains(const Ptr<InputAction>& action) const;
    /// By name or id. None when it is missing, unless that is to throw.
    virtual Ptr<InputAction> FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    BindingPlace FindBinding(const BindingMask& mask) const;
    /// Action by action.
    std::vector<InputBinding> Bindings() const;
    void RemoveAllBindingOverrides();

    void Enable();
    void Disable();
    /// Whether any of its actions is.
    bool IsEnabled() const;

protected:
    std::vector<Ptr<InputAction>> m_Actions;
};

class InputActionMap final : public InputActionCollection {
public:
    InputActionMap(std::string name, Uuid id, std::vector<Ptr<InputAction>> actions);

    const std::string& Name() const { return m_Name; }
    const Uuid& Id() const { return m_Id; }

private:
    std::string m_Name;
    Uuid m_Id;
};

/// A way to play: the devices that it needs, and the group of the bindings for them.
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;
};

/// A game's action maps and control schemes. docs/input.md has the format.
class InputActionAsset final : public InputActionCollection, public IDisposable {
public:
    /// Every action starts disabled. Throws FormatException.
    static Ptr<InputActionAsset> FromJson(std::string_view text);
    void Dispose() override;

    const std::string& Name() const { return m_Name; }
    /// Throws when it is missing.
    Ptr<InputActionMap> FindActionMap(std::string_view name) const;
    /// Also takes "Map/Action".
    Ptr<InputAction> FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const override;

    const std::vector<InputControlScheme>& ControlSchemes() const { return m_Schemes; }
    /// -1 when it is missing.
    int FindControlSchemeIndex(std::string_view name) const;

    const BindingFilter& Filter() const { return m_Filter; }
    void SetFilter(BindingFilter filter);

private:
    std::string m_Name;
    std::vector<Ptr<InputActionMap>> m_Maps;
    std::vector<InputControlScheme> m_Schemes;
    BindingFilter m_Filter;
};

} // namespace Engine
