/*
 * Registers the records for listing missions and receiving them by id or by type, with the field
 * names as the header declares them.
 */
#include "net/endpoints/progress/MissionApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MissionListRequest);
VELK_RECORD(MissionListResponse, DailyMissions, WeeklyMissions, NormalMissions, EventMissions, RewardMasterDataSet);
VELK_RECORD(MissionReceiveRequest, MissionId);
VELK_RECORD(MissionReceiveResponse, Missions, UserGeneralItemDataSet);
VELK_RECORD(MissionReceiveAllRequest, MissionType);
VELK_RECORD(MissionReceiveAllResponse, ReceivedMissionIds, Missions, UserGeneralItemDataSet);

} // namespace Velk
