#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class EnchantStatus;
class PlayerUnit;
class UIExSkillGaugeEffectController;

/// One unit's frame of the battle HUD: portrait, gauges, companions and lock widgets.
class UIPlayerStatus : public Component {
public:
    /// Shows the unit; with an effect controller its EX gauge fills through the flying effects.
    void Setup(const Ptr<PlayerUnit>& /*unit*/, const Ptr<UIExSkillGaugeEffectController>& /*effects*/) {
        VELK_PENDING("UIPlayerStatus::Setup");
    }
    /// Called with the unit's enchantment status on every frame it updates.
    void SetOnUpdateEnchantStatus(Action<const EnchantStatus&> /*callback*/) {
        VELK_PENDING("UIPlayerStatus::SetOnUpdateEnchantStatus");
    }
    void SetPartyChangeLock(bool /*locked*/) { VELK_PENDING("UIPlayerStatus::SetPartyChangeLock"); }
    void SetSkillLock(bool /*locked*/) { VELK_PENDING("UIPlayerStatus::SetSkillLock"); }
    void SetExSkillLock(bool /*locked*/) { VELK_PENDING("UIPlayerStatus::SetExSkillLock"); }
    void SetSkillGaugeLock(bool /*locked*/) { VELK_PENDING("UIPlayerStatus::SetSkillGaugeLock"); }
    void OnUpdateUserFlag() { VELK_PENDING("UIPlayerStatus::OnUpdateUserFlag"); }
    void ForceUpdatePosition() { VELK_PENDING("UIPlayerStatus::ForceUpdatePosition"); }
    void Pause() { VELK_PENDING("UIPlayerStatus::Pause"); }
    void Resume() { VELK_PENDING("UIPlayerStatus::Resume"); }

    /// Raised by a tap on the frame.
    Action<> onClick;

private:
    VELK_REFLECT(UIPlayerStatus);
};

} // namespace Velk
