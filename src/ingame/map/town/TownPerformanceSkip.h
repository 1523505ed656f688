#pragma once

#include "engine/core/Object.h"

namespace Engine {
struct InputContext;
}

namespace Nivora {
class LockHandle;
}

namespace Velk {

struct TouchInfo;

/// A tap or the gamepad's south button asks a town performance to skip. While armed, a UI lock that is held lets
/// taps through to it; disarming ends that, and the lock stands again while it is still held.
class TownPerformanceSkip final : public Object, public IDisposable {
public:
    void Arm();
    void Disarm();
    void Dispose() override { Disarm(); }

    bool IsRequested() const { return m_IsRequested; }

private:
    void OnTap(const TouchInfo& info);
    void OnButton(const InputContext& context);

    bool m_IsRequested = false;
    bool m_IsArmed = false;
    Ptr<LockHandle> m_UISuspension;
};

} // namespace Velk
