/*
 * Holds one parsed action asset and three map wrappers built from it, and forwards lookups,
 * enabling and filtering to that asset. The binding mask and the device list sit together in the
 * asset's filter, so each setter has to write both.
 */
#pragma once

#include "app/input/actions/ActionMaps.h"

namespace Velk {

/// The game's action asset, with its three maps by name. The input manager owns the one instance.
class VelkInput final : public Object, public IDisposable {
public:
    // A view over a string literal, so the text stays valid for the whole run.
    static const std::string_view ASSET_JSON;

    /// Throws when the text lacks a map or an action.
    explicit VelkInput(std::string_view assetJson = ASSET_JSON);
    /// No action fires after this.
    void Dispose() override { m_Asset->Dispose(); }

    PlayerActions& Player() { return m_Player; }
    InGameUIActions& InGameUI() { return m_InGameUI; }
    OutGameUIActions& OutGameUI() { return m_OutGameUI; }

    // The names here and in the next two methods must match the controlSchemes entries in
    // ASSET_JSON.
    const InputControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const InputControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const InputControlScheme& TouchScheme() const { return Scheme("Touch"); }

    // These pass straight to the asset.
    const Ptr<InputActionAsset>& asset() const { return m_Asset; }
    const std::optional<BindingMask>& bindingMask() const { return m_Asset->Filter().mask; }
    // SetFilter takes the mask and the devices as one value, so the current devices are passed
    // back in; without them a new mask would also drop the device restriction.
    void SetBindingMask(std::optional<BindingMask> mask) { m_Asset->SetFilter({std::move(mask), devices()}); }
    const std::optional<std::vector<InputDevice>>& devices() const { return m_Asset->Filter().devices; }
    void SetDevices(std::optional<std::vector<InputDevice>> only) {
        // The current mask is copied back in for the same reason, so that only the device list
        // changes.
        m_Asset->SetFilter({bindingMask(), std::move(only)});
    }
    const std::vector<InputControlScheme>& controlSchemes() const { return m_Asset->ControlSchemes(); }
    std::vector<InputBinding> bindings() const { return m_Asset->Bindings(); }
    bool Contains(const Ptr<InputAction>& action) const { return m_Asset->Contains(action); }
    auto begin() const { return m_Asset->Actions().begin(); }
    auto end() const { return m_Asset->Actions().end(); }
    void Enable() { m_Asset->Enable(); }
    void Disable() { m_Asset->Disable(); }
    Ptr<InputAction> FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return m_Asset->FindAction(nameOrId, throwIfNotFound);
    }
    BindingPlace FindBinding(const BindingMask& mask) const { return m_Asset->FindBinding(mask); }

private:
    const InputControlScheme& Scheme(std::string_view name) const;

    // Must stay declared above the maps: members are built in declaration order, and each map's
    // constructor is given *m_Asset.
    Ptr<InputActionAsset> m_Asset;
    PlayerActions m_Player;
    InGameUIActions m_InGameUI;
    OutGameUIActions m_OutGameUI;
};

} // namespace Velk
