/*
 * Between Arm and Disarm, a tap or button press is latched as a skip request that the owner polls.
 * Both calls can be repeated, since the armed flag turns a second one into nothing.
 */
#include "ingame/map/town/TownPerformanceSkip.h"

#include "app/input/InputManager.h"
#include "app/input/actions/TemporaryGamepadActions.h"
#include "app/systemui/UIManager.h"

namespace Velk {
namespace {

Ptr<InputAction> SouthButton() {
    return InputManager::IsValid() ? InputManager::I()->GetTemporaryGamepadActions()->ButtonSouth : nullptr;
}

} // namespace

void TownPerformanceSkip::Arm() {
    if (m_IsArmed)
        return;
    m_IsArmed = true;
    // Cleared on arming and not on disarming, so the answer of the last run can still be read
    // after Disarm.
    m_IsRequested = false;
    InputManager::onTap.Add(this, &TownPerformanceSkip::OnTap);
    if (const Ptr<InputAction> button = SouthButton())
        button->onPerformed.Add(this, &TownPerformanceSkip::OnButton);
    // The lock stays counted as its holders took it: one that lets go meanwhile is not taken again for it.
    if (UIManager::IsValid() && UIManager::I()->IsLocked())
        m_UISuspension = UIManager::I()->SuspendLock();
}

void TownPerformanceSkip::Disarm() {
    if (!std::exchange(m_IsArmed, false))
        return;
    InputManager::onTap.Remove(this, &TownPerformanceSkip::OnTap);
    // The button is looked up again, so an input manager that has gone in the meantime is simply
    // passed over.
    if (const Ptr<InputAction> button = SouthButton())
        button->onPerformed.Remove(this, &TownPerformanceSkip::OnButton);
    if (const Ptr<LockHandle> suspension = std::exchange(m_UISuspension, nullptr))
        suspension->Dispose();
}

void TownPerformanceSkip::OnTap(const TouchInfo& /*info*/) {
    m_IsRequested = true;
}

void TownPerformanceSkip::OnButton(const InputContext& /*context*/) {
    m_IsRequested = true;
}

} // namespace Velk
