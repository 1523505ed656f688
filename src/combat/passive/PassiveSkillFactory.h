#pragma once

namespace Velk {

class Character;
class PassiveSkill;
struct UnitAdditionalDataModel;
struct UserPartyUnitModel;

/// Makes the passive skills of a party unit from its records.
class PassiveSkillFactory {
public:
    /// Appends the unit's skills, from its own records and the quest's additional data, for its player character.
    static void Create(const UserPartyUnitModel& /*unit*/, const UnitAdditionalDataModel& /*entry*/,
                       const Handle<Character>& /*player*/, std::vector<Ptr<PassiveSkill>>& /*skills*/) {
        VELK_PENDING("PassiveSkillFactory::Create");
    }
};

} // namespace Velk
