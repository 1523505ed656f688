/*
 * Lists the fields of the friend and friend request records. There is no logic here, but a field
 * renamed in the header has to be renamed in these lists too.
 */
#include "net/endpoints/social/FriendApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(FriendListRequest);
VELK_RECORD(FriendListResponse, Friends, FriendCount, FriendCountLimit);
VELK_RECORD(FriendRequestSentListRequest);
VELK_RECORD(FriendRequestSentListResponse, Friends, SentCount, SentCountLimit);
VELK_RECORD(FriendRequestReceivedListRequest);
VELK_RECORD(FriendRequestReceivedListResponse, Friends, ReceivedCount, ReceivedCountLimit);
VELK_RECORD(FriendRecommendedListRequest);
VELK_RECORD(FriendRecommendedListResponse, Friends, FriendCount, FriendCountLimit);
// Lists two ways to name the player, while the search request below has the personal code alone.
VELK_RECORD(FriendDetailRequest, ToUserId, PersonalCode);
VELK_RECORD(FriendDetailResponse, Friend, UserParty, UserPartyUnits, UserCharacters, UserMountMonsters,
            UserOptionMonsters, UserWeapons, UserAccessories, FriendStatus, PlayRecordGroups, GeneralItemDataSet);
VELK_RECORD(FriendSearchRequest, PersonalCode);
VELK_RECORD(FriendSearchResponse, Friend);
// ToUserId names the player who receives a request, and is used to send and to cancel one.
// Accepting and rejecting use FromUserId, the player who sent it.
VELK_RECORD(FriendRequestSendRequest, ToUserId);
VELK_RECORD(FriendRequestSendResponse);
VELK_RECORD(FriendRequestCancelRequest, ToUserId);
VELK_RECORD(FriendRequestCancelResponse);
VELK_RECORD(FriendRequestAcceptRequest, FromUserId);
VELK_RECORD(FriendRequestAcceptResponse);
VELK_RECORD(FriendRequestRejectRequest, FromUserId);
VELK_RECORD(FriendRequestRejectResponse);
VELK_RECORD(FriendDeleteRequest, ToUserId);
VELK_RECORD(FriendDeleteResponse);

} // namespace Velk
