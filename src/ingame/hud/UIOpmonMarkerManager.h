#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class PlayerUnit;
class PlayerUnitSet;

/// A screen marker over each companion monster of the unit being played.
class UIOpmonMarkerManager : public Component {
public:
    /// Markers leave the previous unit's companions and follow the new unit's.
    void ChangeUnit(const Ptr<PlayerUnit>& /*unit*/, const Ptr<PlayerUnit>& /*previousUnit*/) {
        VELK_PENDING("UIOpmonMarkerManager::ChangeUnit");
    }
    /// The marker of a companion that has gone is freed.
    void UnregisterOpmon(const Handle<Character>& /*optionMonster*/) {
        VELK_PENDING("UIOpmonMarkerManager::UnregisterOpmon");
    }

private:
    VELK_REFLECT(UIOpmonMarkerManager);
};

} // namespace Velk
