#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

/// The party edit screen.
class PartyEditScene {
public:
    /// `ChangePartyMember`: the party was loaded again.
    VELK_MEMBER_ENUM(Event, ChangePartyMember = 1);
    /// Moves the field party to these units: loads their characters and replaces the party's units.
    static Routine LoadParty(std::vector<Ptr<UserPartyUnitModel>> /*units*/) {
        VELK_PENDING("PartyEditScene::LoadParty");
        return {};
    }
};

} // namespace Velk
