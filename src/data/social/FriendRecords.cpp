/*
 * Registers the friend records and lets a breeding-room candidate be sorted like a plain friend,
 * by passing the sort values through from the FriendModel inside it.
 */
#include "data/social/FriendRecords.h"

#include "data/characters/CharacterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/social/EmblemRecords.h"

namespace Velk {

VELK_RECORD(FriendModel, UserId, PersonalCode, Name, Message, CurrentPartyTotalCombatPower, CharacterThumbnail,
            ActiveAt, ActiveType, AcceptedAt, Emblem, PrivacySettings, UnreadMessageCount, EnableCommunication)
    .Key("UserId");
VELK_RECORD(RecentPlayedUserModel, User, FriendStatus, LastPlayedAt);
VELK_RECORD(FriendBreedingRoomModel, RoomId, Host, Number);
VELK_RECORD(FriendBreedingFriendModel, Friend, LeftLimitCount);

// This and the two getters below read through Friend, which must be set before a list of
// candidates is sorted.
DateTime FriendBreedingFriendModel::GetAcceptedAt() const {
    return Friend->AcceptedAt;
}

// The login time used for sorting is the friend's ActiveAt, as in FriendModel.
DateTime FriendBreedingFriendModel::GetLoginTime() const {
    return Friend->ActiveAt;
}

std::string FriendBreedingFriendModel::GetName() const {
    return Friend->Name;
}

} // namespace Velk
