/*
 * Declares the calls with which two players share a room, pick a mount monster each, follow each
 * other's progress and complete a breeding. A caller gets a room id by creating a room or by
 * joining one by id, number or code, then passes that id to the room calls.
 * FriendBreedingRoomStatus is the state the two sides share: one side sends its own with the
 * change-room-status call and sees the other's through room-info. Completing returns the result
 * along with fresh party, farm and item data.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/social/FriendRecords.h"
#include "net/endpoints/Endpoint.h"

// The room in which two players breed their monsters together.

namespace Velk {

// The values start at 1, so a status initialised with {} is 0 and equals none of the names. Code
// that switches over a status needs to allow for that unset value.
VELK_ENUM(FriendBreedingRoomStatus, Join = 1, Ready = 2, Preview = 3, Confirm = 4, Complete = 5);

// Names the friend by user id, in the same field as FriendBreedingInviteRequest.
struct FriendBreedingCreateRoomRequest final : Model {
    WireString FriendUserId;
};
// Gives the new room in three forms: RoomId for the later calls, Number for joining by number, and
// InvitationLink. The join replies return a whole FriendBreedingRoomModel instead, so code that
// handles both ways in has to take the room id from different places.
struct FriendBreedingCreateRoomResponse final : Model {
    WireString RoomId;
    std::int32_t Number = 0;
    WireString InvitationLink;
    // The three join replies have this field too, so whichever way a player enters the room, the
    // interval comes with the entry and not from room-info.
    std::int32_t RoomInfoInterval = 0;
};
using FriendBreedingCreateRoomApi = PostApi<"/api/friend-breeding/create-room", FriendBreedingCreateRoomRequest,
                                            FriendBreedingCreateRoomResponse, ApiFlags::SendsManifest>;

struct FriendBreedingFriendListRequest final : Model {};
struct FriendBreedingFriendListResponse final : Model {
    WireArray<Ptr<FriendBreedingFriendModel>> Friends;
};
using FriendBreedingFriendListApi = GetApi<"/api/friend-breeding/friend-list", FriendBreedingFriendListRequest,
                                           FriendBreedingFriendListResponse, ApiFlags::SendsManifest>;

// Carries the friend but no room id, so a caller cannot pick the room through this request.
struct FriendBreedingInviteRequest final : Model {
    WireString FriendUserId;
};
struct FriendBreedingInviteResponse final : Model {};
using FriendBreedingInviteApi =
    PostApi<"/api/friend-breeding/invite", FriendBreedingInviteRequest, FriendBreedingInviteResponse>;

struct FriendBreedingInviteListRequest final : Model {};
// Uses the same room model as the join replies.
struct FriendBreedingInviteListResponse final : Model {
    WireArray<Ptr<FriendBreedingRoomModel>> Rooms;
};
using FriendBreedingInviteListApi = GetApi<"/api/friend-breeding/invite-list", FriendBreedingInviteListRequest,
                                           FriendBreedingInviteListResponse, ApiFlags::SendsManifest>;

// The room is named by its string id, whereas the two joins below take a number or a code. All
// three replies have the same fields, so what follows a join need not depend on how the player got
// in.
struct FriendBreedingJoinRoomRequest final : Model {
    WireString RoomId;
};
struct FriendBreedingJoinRoomResponse final : Model {
    Ptr<FriendBreedingRoomModel> Room;
    std::int32_t RoomInfoInterval = 0;
};
using FriendBreedingJoinRoomApi = PostApi<"/api/friend-breeding/join-room", FriendBreedingJoinRoomRequest,
                                          FriendBreedingJoinRoomResponse, ApiFlags::SendsManifest>;

struct FriendBreedingJoinRoomByNumberRequest final : Model {
    // An integer, so leading zeros in typed text are lost: 0042 is sent as 42. Text from an input
    // box has to be parsed and checked to fit 32 bits first.
    std::int32_t Number = 0;
};
struct FriendBreedingJoinRoomByNumberResponse final : Model {
    Ptr<FriendBreedingRoomModel> Room;
    std::int32_t RoomInfoInterval = 0;
};
using FriendBreedingJoinRoomByNumberApi =
    PostApi<"/api/friend-breeding/join-room-by-number", FriendBreedingJoinRoomByNumberRequest,
            FriendBreedingJoinRoomByNumberResponse, ApiFlags::SendsManifest>;

struct FriendBreedingJoinRoomByCodeRequest final : Model {
    // Kept as text, unlike Number, so letters and leading zeros survive.
    WireString Code;
};
struct FriendBreedingJoinRoomByCodeResponse final : Model {
    Ptr<FriendBreedingRoomModel> Room;
    std::int32_t RoomInfoInterval = 0;
};
using FriendBreedingJoinRoomByCodeApi =
    PostApi<"/api/friend-breeding/join-room-by-code", FriendBreedingJoinRoomByCodeRequest,
            FriendBreedingJoinRoomByCodeResponse>;

struct FriendBreedingRoomInfoRequest final : Model {
    WireString RoomId;
    // The friend's monster, not the caller's own; the caller's goes out as UserMountMonsterId in
    // the choose-mount-monster call.
    WireString FriendUserMountMonsterId;
};
// Describes the friend's side only. The caller's own status and monster are not among the fields,
// so they have to be kept locally or taken from the replies to the caller's own calls.
struct FriendBreedingRoomInfoResponse final : Model {
    Ptr<FriendModel> Friend;
    FriendBreedingRoomStatus FriendRoomStatus{};
    Ptr<UserMountMonsterModel> FriendUserMountMonster;
    // Both flags start as false, so until a reply fills them the friend counts as not breedable in
    // either way.
    bool IsFriendDiviravBreedable = false;
    bool IsFriendRivadurBreedable = false;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using FriendBreedingRoomInfoApi =
    GetApi<"/api/friend-breeding/room-info", FriendBreedingRoomInfoRequest, FriendBreedingRoomInfoResponse>;

// The reply has no fields: it confirms no monster id, so the caller has to remember which monster
// it sent.
struct FriendBreedingChooseMountMonsterRequest final : Model {
    WireString RoomId;
    WireString UserMountMonsterId;
};
struct FriendBreedingChooseMountMonsterResponse final : Model {};
using FriendBreedingChooseMountMonsterApi =
    PostApi<"/api/friend-breeding/choose-mount-monster", FriendBreedingChooseMountMonsterRequest,
            FriendBreedingChooseMountMonsterResponse>;

struct FriendBreedingChangeRoomStatusRequest final : Model {
    WireString RoomId;
    // Starts as 0, which is no named status; set it before sending.
    FriendBreedingRoomStatus Status{};
};
// Returns a status of its own, so a caller can go by the reply and need not assume that the status
// it sent is the one now in force.
struct FriendBreedingChangeRoomStatusResponse final : Model {
    FriendBreedingRoomStatus Status{};
};
using FriendBreedingChangeRoomStatusApi =
    PostApi<"/api/friend-breeding/change-room-status", FriendBreedingChangeRoomStatusRequest,
            FriendBreedingChangeRoomStatusResponse>;

struct FriendBreedingPreviewRequest final : Model {
    WireString RoomId;
};
struct FriendBreedingPreviewResponse final : Model {
    // A 64-bit number, unlike the string UserMountMonsterId of a monster a player owns. The two
    // kinds of id are not interchangeable, and a preview offers no id of an owned monster.
    std::int64_t MountMonsterId = 0;
    bool IsNew = false;
    WireArray<ElementalType> ElementalTypes;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using FriendBreedingPreviewApi =
    GetApi<"/api/friend-breeding/preview", FriendBreedingPreviewRequest, FriendBreedingPreviewResponse>;

// Sends the room id, which the complete call below does not. The reply is empty, so nothing of the
// result is known until the complete call returns.
struct FriendBreedingPrepareCompleteRequest final : Model {
    WireString RoomId;
};
struct FriendBreedingPrepareCompleteResponse final : Model {};
using FriendBreedingPrepareCompleteApi =
    PostApi<"/api/friend-breeding/prepare-complete", FriendBreedingPrepareCompleteRequest,
            FriendBreedingPrepareCompleteResponse>;

// Has no fields, so the client cannot say here which room or which monsters are meant.
struct FriendBreedingCompleteRequest final : Model {};
// Brings the born monster in Result together with the other data a breeding touches: party units,
// farm assignments, returned items, the farm and the item data. A caller that takes over Result
// alone would go on showing the old state of the rest.
struct FriendBreedingCompleteResponse final : Model {
    Ptr<MountMonsterBornResultModel> Result;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
    WireArray<Ptr<GeneralItemModel>> ReturnItems;
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    // The same count as in MountMonsterTopResponse, so a display filled from there can be
    // refreshed from here.
    std::int32_t LeftFriendBreedingDailyCount = 0;
    WireArray<Ptr<FarmMotionModel>> HomeMotions;
};
using FriendBreedingCompleteApi =
    PostApi<"/api/friend-breeding/complete", FriendBreedingCompleteRequest, FriendBreedingCompleteResponse>;

// Leaving names the room explicitly, and the empty reply carries no state to take over.
struct FriendBreedingLeaveRoomRequest final : Model {
    WireString RoomId;
};
struct FriendBreedingLeaveRoomResponse final : Model {};
using FriendBreedingLeaveRoomApi =
    PostApi<"/api/friend-breeding/leave-room", FriendBreedingLeaveRoomRequest, FriendBreedingLeaveRoomResponse>;

} // namespace Velk
