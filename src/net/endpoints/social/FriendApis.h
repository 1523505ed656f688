/*
 * Declares the calls that list friends and requests, look a player up, and move a friend request
 * from sending to its end. The four list responses have the same shape, a list of FriendModel with
 * a count and a limit, but share no base type. The calls that change something answer with records
 * without fields, so the lists a screen already holds stay as they were until it updates or
 * fetches them again.
 */
#pragma once

#include "data/account/ProgressRecords.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/social/FriendRecords.h"
#include "data/social/SocialEnums.h"
#include "net/endpoints/Endpoint.h"

// Friends and friend requests. A friend's details are merged into the same tables as the player's own.

namespace Velk {

struct FriendListRequest final : Model {};
struct FriendListResponse final : Model {
    WireArray<Ptr<FriendModel>> Friends;
    // Received as a number of its own, not worked out from Friends, so do not rely on it matching
    // the size of the list.
    std::int32_t FriendCount = 0;
    std::int32_t FriendCountLimit = 0;
};
using FriendListApi = GetApi<"/api/friend/list", FriendListRequest, FriendListResponse, ApiFlags::SendsManifest>;

struct FriendRequestSentListRequest final : Model {};
struct FriendRequestSentListResponse final : Model {
    WireArray<Ptr<FriendModel>> Friends;
    // Counts requests sent, with its own limit; the received list has a separate pair under other
    // names.
    std::int32_t SentCount = 0;
    std::int32_t SentCountLimit = 0;
};
using FriendRequestSentListApi =
    GetApi<"/api/friend-request/sent-list", FriendRequestSentListRequest, FriendRequestSentListResponse>;

struct FriendRequestReceivedListRequest final : Model {};
struct FriendRequestReceivedListResponse final : Model {
    WireArray<Ptr<FriendModel>> Friends;
    std::int32_t ReceivedCount = 0;
    std::int32_t ReceivedCountLimit = 0;
};
using FriendRequestReceivedListApi =
    GetApi<"/api/friend-request/received-list", FriendRequestReceivedListRequest, FriendRequestReceivedListResponse>;

struct FriendRecommendedListRequest final : Model {};
// Its count and limit have the same names as in FriendListResponse, though the list holds
// recommended players.
struct FriendRecommendedListResponse final : Model {
    WireArray<Ptr<FriendModel>> Friends;
    std::int32_t FriendCount = 0;
    std::int32_t FriendCountLimit = 0;
};
using FriendRecommendedListApi =
    GetApi<"/api/friend/recommended-list", FriendRecommendedListRequest, FriendRecommendedListResponse>;

// Both fields are plain strings, and nothing in this type demands that one of them be set. The
// caller has to fill in the one it knows.
struct FriendDetailRequest final : Model {
    WireString ToUserId;
    WireString PersonalCode;
};
// Brings the player together with the party and the characters, mounts, weapons and accessories in
// separate lists. These belong to another user, so code that reads the merged tables must tell
// owners apart and not take every row for the player's own.
struct FriendDetailResponse final : Model {
    Ptr<FriendModel> Friend;
    Ptr<UserPartyModel> UserParty;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    WireArray<Ptr<UserCharacterModel>> UserCharacters;
    WireArray<Ptr<UserMountMonsterModel>> UserMountMonsters;
    WireArray<Ptr<UserOptionMonsterModel>> UserOptionMonsters;
    WireArray<Ptr<UserWeaponModel>> UserWeapons;
    WireArray<Ptr<UserAccessoryModel>> UserAccessories;
    // Qualified because the member hides the type of the same name inside the struct.
    Velk::FriendStatus FriendStatus{};
    WireArray<Ptr<PlayRecordGroupModel>> PlayRecordGroups;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using FriendDetailApi =
    GetApi<"/api/friend/detail", FriendDetailRequest, FriendDetailResponse, ApiFlags::SendsManifest>;

struct FriendSearchRequest final : Model {
    WireString PersonalCode;
};
// Gives the FriendModel alone. The FriendStatus and the party need the detail call.
struct FriendSearchResponse final : Model {
    Ptr<FriendModel> Friend;
};
using FriendSearchApi = GetApi<"/api/friend/search", FriendSearchRequest, FriendSearchResponse>;

struct FriendRequestSendRequest final : Model {
    WireString ToUserId;
};
// Returns no new SentCount, so a count on screen does not change by itself.
struct FriendRequestSendResponse final : Model {};
using FriendRequestSendApi = PostApi<"/api/friend-request/send", FriendRequestSendRequest, FriendRequestSendResponse>;

struct FriendRequestCancelRequest final : Model {
    WireString ToUserId;
};
struct FriendRequestCancelResponse final : Model {};
using FriendRequestCancelApi =
    PostApi<"/api/friend-request/cancel", FriendRequestCancelRequest, FriendRequestCancelResponse>;

struct FriendRequestAcceptRequest final : Model {
    // The sender of the request, taken from the received list. Cancelling goes the other way and
    // uses ToUserId.
    WireString FromUserId;
};
struct FriendRequestAcceptResponse final : Model {};
using FriendRequestAcceptApi =
    PostApi<"/api/friend-request/accept", FriendRequestAcceptRequest, FriendRequestAcceptResponse>;

struct FriendRequestRejectRequest final : Model {
    WireString FromUserId;
};
struct FriendRequestRejectResponse final : Model {};
using FriendRequestRejectApi =
    PostApi<"/api/friend-request/reject", FriendRequestRejectRequest, FriendRequestRejectResponse>;

// Here ToUserId is the friend to remove, whichever side sent the request at first.
struct FriendDeleteRequest final : Model {
    WireString ToUserId;
};
struct FriendDeleteResponse final : Model {};
using FriendDeleteApi = PostApi<"/api/friend/delete", FriendDeleteRequest, FriendDeleteResponse>;

} // namespace Velk
