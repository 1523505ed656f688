#pragma once

#include "data/party/PartyEnums.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class PlayerUnit;
class UIOpmonMarker;

/// A screen marker over each companion monster of the unit being played. Markers are made from a template as they
/// are needed and reused; a marker without a companion is inactive.
class UIOpmonMarkerManager : public Component {
public:
    /// Markers leave the previous unit's companions, when there is one, and follow the new unit's.
    void ChangeUnit(const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>& previousUnit);
    /// Marks the unit's companions, left then right, and follows its changes of companion.
    void Register(const Ptr<PlayerUnit>& unit);
    void Unregister(const Ptr<PlayerUnit>& unit);
    /// A free marker, or a new one, follows the companion; none is ignored.
    void RegisterOpmon(const Handle<Character>& optionMonster);
    /// The marker of a companion that has gone is freed; a companion without one is ignored.
    void UnregisterOpmon(const Handle<Character>& optionMonster);
    /// Marks the new companion of that side; the replaced one's marker goes with its removal.
    void ChangeOpmon(const Ptr<PlayerUnit>& unit, OptionMonsterStandType standType);

    const std::vector<Handle<UIOpmonMarker>>& Markers() const { return m_Markers; }

private:
    VELK_REFLECT(UIOpmonMarkerManager);
    Handle<UIOpmonMarker> FreeMarker();

    Handle<UIOpmonMarker> m_Prefab;
    std::vector<Handle<UIOpmonMarker>> m_Markers;
};

} // namespace Velk
