/*
 * Names the structs of the friend breeding calls to VELK_RECORD, from creating or joining a room
 * to completing or leaving it. Each line has to agree with its struct in the header in both the
 * spelling and the set of fields.
 */
#include "net/endpoints/farm/FriendBreedingApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(FriendBreedingCreateRoomRequest, FriendUserId);
VELK_RECORD(FriendBreedingCreateRoomResponse, RoomId, Number, InvitationLink, RoomInfoInterval);
VELK_RECORD(FriendBreedingFriendListRequest);
VELK_RECORD(FriendBreedingFriendListResponse, Friends);
VELK_RECORD(FriendBreedingInviteRequest, FriendUserId);
// The reply has no fields but is listed all the same, as are the other empty replies below.
VELK_RECORD(FriendBreedingInviteResponse);
VELK_RECORD(FriendBreedingInviteListRequest);
VELK_RECORD(FriendBreedingInviteListResponse, Rooms);
VELK_RECORD(FriendBreedingJoinRoomRequest, RoomId);
VELK_RECORD(FriendBreedingJoinRoomResponse, Room, RoomInfoInterval);
VELK_RECORD(FriendBreedingJoinRoomByNumberRequest, Number);
VELK_RECORD(FriendBreedingJoinRoomByNumberResponse, Room, RoomInfoInterval);
VELK_RECORD(FriendBreedingJoinRoomByCodeRequest, Code);
VELK_RECORD(FriendBreedingJoinRoomByCodeResponse, Room, RoomInfoInterval);
// Two ids of the same type stand side by side here, so swapping them would not show up as a type
// error.
VELK_RECORD(FriendBreedingRoomInfoRequest, RoomId, FriendUserMountMonsterId);
VELK_RECORD(FriendBreedingRoomInfoResponse, Friend, FriendRoomStatus, FriendUserMountMonster, IsFriendDiviravBreedable,
            IsFriendRivadurBreedable, GeneralItemDataSet);
VELK_RECORD(FriendBreedingChooseMountMonsterRequest, RoomId, UserMountMonsterId);
VELK_RECORD(FriendBreedingChooseMountMonsterResponse);
VELK_RECORD(FriendBreedingChangeRoomStatusRequest, RoomId, Status);
// The request above also has a Status; the two are separate fields of separate structs.
VELK_RECORD(FriendBreedingChangeRoomStatusResponse, Status);
VELK_RECORD(FriendBreedingPreviewRequest, RoomId);
VELK_RECORD(FriendBreedingPreviewResponse, MountMonsterId, IsNew, ElementalTypes, GeneralItemDataSet);
VELK_RECORD(FriendBreedingPrepareCompleteRequest, RoomId);
VELK_RECORD(FriendBreedingPrepareCompleteResponse);
// The one request after joining that lists no RoomId.
VELK_RECORD(FriendBreedingCompleteRequest);
VELK_RECORD(FriendBreedingCompleteResponse, Result, UserPartyUnits, UserFarmAssignDataSet, ReturnItems, UserFarm,
            UserGeneralItemDataSet, LeftFriendBreedingDailyCount, HomeMotions);
VELK_RECORD(FriendBreedingLeaveRoomRequest, RoomId);
VELK_RECORD(FriendBreedingLeaveRoomResponse);

} // namespace Velk
