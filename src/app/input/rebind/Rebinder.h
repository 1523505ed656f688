#pragma once

#include "engine/input/actions/InputAction.h"

namespace Velk::InputRebind {

/// Names one binding of one action by the binding's id, which alone decides equality.
class Rebinder {
public:
    Rebinder(Ptr<Engine::InputAction> action, const Uuid& id) : m_Action(std::move(action)), m_GuidBytes(id) {}

    const Ptr<Engine::InputAction>& InputAction() const { return m_Action; }
    /// -1 when the action has no such binding. The calls below then throw.
    int BindingIndex() const { return m_Action->FindBinding({.id = m_GuidBytes}); }
    InputBinding Binding() const { return m_Action->Bindings().at(static_cast<std::size_t>(BindingIndex())); }
    std::string EffectivePath() const { return Binding().EffectivePath(); }
    /// An empty path unassigns the binding.
    void ApplyBindingOverride(std::string path) const { m_Action->OverridePath(BindingIndex(), std::move(path)); }

    bool operator==(const Rebinder& other) const { return m_GuidBytes == other.m_GuidBytes; }

private:
    Ptr<Engine::InputAction> m_Action;
    Uuid m_GuidBytes;
};

/// The two buttons of a gamepad combination.
struct RebinderPair {
    Rebinder modifier;
    Rebinder binding;
};

} // namespace Velk::InputRebind
