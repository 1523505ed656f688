#pragma once

#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/social/SocialEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// Another player.
struct FriendModel final : Model,
                           IHasFriendAcceptedSortStrategyValue,
                           IHasLoginTimeSortStrategyValue,
                           IHasNameSortStrategyValue {
    WireString UserId;
    WireString PersonalCode;
    WireString Name;
    WireString Message;
    int32_t CurrentPartyTotalCombatPower = 0;
    Ptr<CharacterThumbnailModel> CharacterThumbnail;
    DateTime ActiveAt;
    UserActiveType ActiveType{};
    DateTime AcceptedAt;
    Ptr<EmblemModel> Emblem;
    FriendPrivacySettings PrivacySettings{};
    int32_t UnreadMessageCount = 0;
    bool EnableCommunication = false;

    DateTime GetAcceptedAt() const override { return AcceptedAt; }
    DateTime GetLoginTime() const override { return ActiveAt; }
    std::string GetName() const override { return Name; }
};

/// Someone the user has played with lately.
struct RecentPlayedUserModel final : Model {
    Ptr<FriendModel> User;
    Velk::FriendStatus FriendStatus{};
    DateTime LastPlayedAt;
};

/// A room in which two players breed their monsters.
struct FriendBreedingRoomModel final : Model {
    WireString RoomId;
    Ptr<FriendModel> Host;
    /// What others type to join.
    int32_t Number = 0;
};

/// A friend who may be invited to such a room.
struct FriendBreedingFriendModel final : Model,
                                         IHasFriendAcceptedSortStrategyValue,
                                         IHasLoginTimeSortStrategyValue,
                                         IHasNameSortStrategyValue {
    Ptr<FriendModel> Friend;
    /// How many more times they can join.
    int32_t LeftLimitCount = 0;

    DateTime GetAcceptedAt() const override;
    DateTime GetLoginTime() const override;
    std::string GetName() const override;
};

} // namespace Velk
