#pragma once

#include "app/input/rebind/ActionRebinder.h"
#include "app/input/rebind/VelkInputBindings.h"

namespace Velk::InputRebind {

/// Changes the live Player map for one family of devices, and counts the bindings that share a key.
class VelkInputBindingConfigurator final : public Object {
public:
    VelkInputBindingConfigurator(Ptr<InputActionMap> playerActionMap, bool isGamepad);

    void Start(const Rebinder& rebinder) { m_ActionRebinder->Rebind(rebinder, m_IsGamepad); }
    void Unset(const Rebinder& rebinder);
    void ResetOverrides();
    bool IsRebinding() const { return m_ActionRebinder->IsRebinding(); }

    // An empty path counts 0. A combination with one button unassigned acts as a single button.
    int KeyboardPathCount(const std::string& path) const;
    int GamepadSinglePathCount(const std::string& path) const;
    int GamepadCompositePathCount(const std::string& path1, const std::string& path2) const;
    /// Whether any bindings collide, in either family.
    bool HasMultiBindKey() const;

    const Ptr<InputActionMap> PlayerActionMap;
    const VelkInputBindings_Player Bindings;
    /// Empty for keyboard and mouse.
    const std::vector<RebinderPair> Composites;

    Action<Rebinder> OnStart;
    Action<Rebinder> OnComplete;
    Action<Rebinder> OnCancel;
    Action<> OnReset;

private:
    void Complete(const Rebinder& changed);

    Ptr<ActionRebinder> m_ActionRebinder = Make<ActionRebinder>();
    bool m_IsGamepad;
};

} // namespace Velk::InputRebind
