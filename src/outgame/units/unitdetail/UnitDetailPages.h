#pragma once

#include "data/RecordsFwd.h"

// What a unit's detail hands to the popups that it opens: the abilities of a tapped section, and the unit's companion
// monsters or accessories as the pages of their detail popup.

namespace Velk {

class DetailPopParameterAccessory;
class DetailPopParameterOptionMonster;
class PassiveSkillInfo;

namespace UnitDetailPages {

struct PassiveSkillPages {
    std::vector<Ptr<PassiveSkillInfo>> infos;
    int32_t index = 0;
};

/// The abilities that the ability detail pages through for a tap on the unit's ability tab: a mount monster's slot
/// opens at its place among the monster's abilities, an equipment's ability at the tapped place among that item's
/// abilities, rarest first. None when the tapped thing belongs to none of the unit's parts.
std::optional<PassiveSkillPages> OfTappedAbility(const UserPartyUnitModel& unit, const Ptr<Object>& skill,
                                                 int32_t index);

/// The unit's left and right companion monsters become the popup's pages, opened at the requested one. A request for
/// one that the unit does not hold, or a unit without a character, leaves the parameter as it was.
void FillOptionMonsterPages(DetailPopParameterOptionMonster& parameter, const Ptr<UserPartyUnitModel>& unit);
/// The same with the unit's first and second accessories.
void FillAccessoryPages(DetailPopParameterAccessory& parameter, const Ptr<UserPartyUnitModel>& unit);

} // namespace UnitDetailPages
} // namespace Velk
