#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class PlayerUnit;
class PlayerUnitSet;

/// Announces the current unit's abilities as they become active, one queued banner at a time.
class UIAbilityCutin : public Component {
public:
    void Setup(const Ptr<PlayerUnitSet>& /*party*/) { VELK_PENDING("UIAbilityCutin::Setup"); }
    void Dispose() { VELK_PENDING("UIAbilityCutin::Dispose"); }
    void OnUnitChange(const Ptr<PlayerUnit>& /*current*/, const Ptr<PlayerUnit>& /*previous*/) {
        VELK_PENDING("UIAbilityCutin::OnUnitChange");
    }
    /// Queues the current unit's abilities that are on and not permanent.
    void ShowCurrentUnitEnabledSkill() { VELK_PENDING("UIAbilityCutin::ShowCurrentUnitEnabledSkill"); }
    /// In front of the upper-left HUD: the banner goes on; behind it, the banner pauses unseen.
    void OnFront() { VELK_PENDING("UIAbilityCutin::OnFront"); }
    void OnBehind() { VELK_PENDING("UIAbilityCutin::OnBehind"); }

private:
    VELK_REFLECT(UIAbilityCutin);
};

} // namespace Velk
