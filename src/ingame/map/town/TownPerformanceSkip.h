#pragma once

#include "engine/core/Object.h"

namespace Engine {
struct InputContext;
}

namespace Velk {

struct TouchInfo;

/// A tap or the gamepad's south button asks a town performance to skip. While armed the UI's lock is lifted, so
/// that the tap comes through, and it is put back on disarming.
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
    bool m_UnlockedUI = false;
};

} // namespace Velk
