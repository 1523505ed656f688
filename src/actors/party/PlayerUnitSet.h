#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class PlayerUnit;
struct UserPartyUnitModel;

/// The units of the party, sorted by their number, with the controlled unit and the two waiting ones.
class PlayerUnitSet : public Object {
public:
    /// Appends the unit, sorts the list by number and makes unit 1 the current unit.
    Ptr<PlayerUnit> AddUnit(const Ptr<PlayerUnit>& unit) {
        VELK_PENDING("PlayerUnitSet::AddUnit");
        return unit;
    }
    Ptr<PlayerUnit> Current() const {
        VELK_PENDING("PlayerUnitSet::Current");
        return nullptr;
    }
    /// The first unit of that party record; none without one.
    Ptr<PlayerUnit> Find(const UserPartyUnitModel& /*userPartyUnit*/) const {
        VELK_PENDING("PlayerUnitSet::Find");
        return nullptr;
    }
    /// Where the current unit's player stands; the origin without one.
    Vector3 GetCurrentPlayerPosition() const {
        VELK_PENDING("PlayerUnitSet::GetCurrentPlayerPosition");
        return {};
    }
    /// Sorted by number.
    const std::vector<Ptr<PlayerUnit>>& Units() const {
        VELK_PENDING("PlayerUnitSet::Units");
        static const std::vector<Ptr<PlayerUnit>> none;
        return none;
    }
    /// No unit is alive; also for an empty set.
    bool IsAnnihilated() const {
        VELK_PENDING("PlayerUnitSet::IsAnnihilated");
        return false;
    }
    /// Revives every unit in list order.
    void ReviveAllUnits() { VELK_PENDING("PlayerUnitSet::ReviveAllUnits"); }
    /// Removes every unit's characters from the character registry.
    void RemoveAllUnit() { VELK_PENDING("PlayerUnitSet::RemoveAllUnit"); }

    /// The units in party order.
    const std::vector<Ptr<PlayerUnit>>& PlayerUnits() const { return m_PlayerUnits; }
    /// Full recovery and empty extreme-skill gauges.
    void ResetStatus() { VELK_PENDING("PlayerUnitSet::ResetStatus"); }
    /// Revives, restores HP and SP, clears status effects and change cool times.
    void FullRecover() { VELK_PENDING("PlayerUnitSet::FullRecover"); }
    /// Forgets which units retired on this floor.
    void ResetRetireUnitIds() { VELK_PENDING("PlayerUnitSet::ResetRetireUnitIds"); }

    /// (current, previous) when the controlled unit changes.
    Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>> onChangeUnit;

private:
    std::vector<Ptr<PlayerUnit>> m_PlayerUnits;
};

} // namespace Velk
