#pragma once

#include <string>

namespace Velk {

/// The fixed texts of friend breeding, in the current language.
class FriendBreedingText {
public:
    static const std::string& Title();
    /// Today's friend breedings are used up.
    static const std::string& LimitExceeded();
    /// Asked before the player leaves a room.
    static const std::string& ConfirmLeave();
    /// Asked before the player settles on their monster.
    static const std::string& ConfirmSetMountMonster();
    /// The player's own monster goes to the friend's breeding.
    static const std::string& ConfirmDisappearMonster();
    /// The room ended on the player's side.
    static const std::string& DisconnectSelf();
    /// The friend left the room.
    static const std::string& DisconnectFriend();
};

} // namespace Velk
