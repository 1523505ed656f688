#pragma once

namespace Velk {

/// The detail popup of a mount monster, as the rest of the client speaks to it.
class PartyDetailPopupSceneMountMonster {
public:
    /// `UpdateNickName`: an open popup shows the monster's name again.
    VELK_MEMBER_ENUM(Event, UpdateNickName = 0);
};

} // namespace Velk
