#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

/// The party edit screen.
class PartyEditScene {
public:
    /// `ChangePartyMember`: the party was loaded again.
    VELK_MEMBER_ENUM(Event, ChangePartyMember = 1);
    /// Moves the field party to these units: in town the leader walks as a human, built anew when the leader changed;
    /// the player keeps its place and facing, and the screens are told that the party changed.
    static Routine LoadParty(std::vector<Ptr<UserPartyUnitModel>> units);
};

} // namespace Velk
