#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class PartyEditUnitModel;

/// The party that a unit detail pages through: its slots, and the units that its stage shows.
class IPartyUnitDetails {
public:
    virtual ~IPartyUnitDetails() = default;

    /// Every slot of the party.
    virtual const std::vector<Ptr<PartyEditUnitModel>>& Units() const = 0;
    /// None for a number that no slot has.
    virtual Ptr<PartyEditUnitModel> GetUnit(int32_t unitNo) const = 0;
    /// The units that can be shown; paging is offered for more than one.
    virtual int32_t GetAssignedUnitCount() const = 0;
    /// The units whose models the stage shows.
    virtual std::vector<Ptr<UserPartyUnitModel>> GetIncludedUserPartyUnits() const = 0;
};

} // namespace Velk
