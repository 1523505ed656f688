#pragma once

#include "engine/input/actions/InputAction.h"

namespace Velk {

/// Two actions outside the asset, which work in every screen and under every lock.
class TemporaryGamepadActions final : public Object, public IDisposable {
public:
    TemporaryGamepadActions();
    void Enable();
    void Disable();
    void Dispose() override;

    const Ptr<InputAction> Menu;
    const Ptr<InputAction> ButtonSouth;
};

} // namespace Velk
