#pragma once

#include "app/input/rebind/Rebinder.h"
#include "engine/input/actions/RebindingOperation.h"

namespace Velk::InputRebind {

/// Waits for the key or button that a binding is to have. Backspace unassigns the binding, and Escape cancels.
class ActionRebinder final : public Object, public IDisposable {
public:
    /// The controls that are never accepted.
    static const std::vector<std::string> ExcludePath_Gamepad;
    static const std::vector<std::string> ExcludePath_KeyboardMouse;

    /// Drops the wait that is running, if any.
    void Rebind(const Rebinder& rebinder, bool isGamepad);
    bool IsRebinding() const { return static_cast<bool>(m_RebindingOperation); }
    void Dispose() override;

    Action<Rebinder> OnStart;
    Action<Rebinder> OnCancel;
    Action<Rebinder> OnComplete;

private:
    Ptr<RebindingOperation> m_RebindingOperation;
};

} // namespace Velk::InputRebind
