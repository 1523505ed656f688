/*
 * Registers the records of the breeder mission calls, each with its field names in declaration
 * order.
 */
#include "net/endpoints/progress/BreederMissionApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(BreederMissionListRequest, ContainsReceived, ScrollIndex);
VELK_RECORD(BreederMissionListResponse, UserBreederRank, BreederMissions, RewardMasterDataSet);
VELK_RECORD(BreederMissionRankListRequest);
VELK_RECORD(BreederMissionRankListResponse, BreederRanks, RewardMasterDataSet);
VELK_RECORD(BreederMissionReceiveRequest, BreederMissionId);
VELK_RECORD(BreederMissionReceiveResponse, ReceivedRewards, UserBreederRank, SkippedBreederRanks, BreederMissions,
            BreederRankUpRewards, UserGeneralItemDataSet);
VELK_RECORD(BreederMissionReceiveAllRequest);
// Has the six fields of BreederMissionReceiveResponse after its own ReceivedBreederMissionIds.
// Both lists are written out in full, so a change to a common field has to be made in both.
VELK_RECORD(BreederMissionReceiveAllResponse, ReceivedBreederMissionIds, ReceivedRewards, UserBreederRank,
            SkippedBreederRanks, BreederMissions, BreederRankUpRewards, UserGeneralItemDataSet);

} // namespace Velk
