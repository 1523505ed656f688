#pragma once

// The parameters of the in-game scene's events that prepare and play the clear popup of a dungeon room.

namespace Velk {

/// The room whose map the clear popup prepares.
class DungeonChallengeClearSetupParameter final : public Object {
public:
    int32_t PartAreaId = 0;
};

/// How the clear popup plays: the bonus-challenge frame or the plain one, and who hears it close and end.
class DungeonChallengeClearPlayParameter final : public Object {
public:
    bool isBonusChallenge = false;
    Action<> OnStartClose;
    Action<> OnComplete;
};

} // namespace Velk
