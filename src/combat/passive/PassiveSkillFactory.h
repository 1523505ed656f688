#pragma once

namespace Velk {

class Character;
class PassiveSkill;
class PlayerUnitAbility;
struct UnitAdditionalDataModel;
struct UserPartyUnitModel;

/// Makes the passive skills of a party unit from its records.
class PassiveSkillFactory {
public:
    /// Appends, for the player, the skills of the mount monster, the weapon and the two accessories, in that order,
    /// whose records the entry marks available for that owner; each record once.
    static void Create(const UserPartyUnitModel& unit, const UnitAdditionalDataModel& entry,
                       const Handle<Character>& player, const Ptr<PlayerUnitAbility>& ownerUnit,
                       std::vector<Ptr<PassiveSkill>>& skills);
};

} // namespace Velk
