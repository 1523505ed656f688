/*
 * Declares the calls that list missions and receive their rewards. The list comes by GET in four
 * separate arrays of the same model, while the two receive calls return one Missions array and a
 * UserGeneralItemDataSet.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/account/MissionRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "net/endpoints/Endpoint.h"

// Daily, weekly, normal and event missions.

namespace Velk {

struct MissionListRequest final : Model {};
struct MissionListResponse final : Model {
    WireArray<Ptr<MissionModel>> DailyMissions;
    WireArray<Ptr<MissionModel>> WeeklyMissions;
    WireArray<Ptr<MissionModel>> NormalMissions;
    WireArray<Ptr<MissionModel>> EventMissions;
    Ptr<GeneralItemDataSetModel> RewardMasterDataSet;
};
using MissionListApi = GetApi<"/api/mission/list", MissionListRequest, MissionListResponse>;

struct MissionReceiveRequest final : Model {
    std::int32_t MissionId = 0;
};
struct MissionReceiveResponse final : Model {
    WireArray<Ptr<MissionModel>> Missions;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using MissionReceiveApi = PostApi<"/api/mission/receive", MissionReceiveRequest, MissionReceiveResponse>;

struct MissionReceiveAllRequest final : Model {
    // Chooses a whole type of mission, where MissionReceiveRequest names one mission by id. The
    // namespace is needed because the member shares the name of its type.
    Velk::MissionType MissionType{};
};
struct MissionReceiveAllResponse final : Model {
    // The request gives a type and no ids, so the caller learns from this list which missions were
    // received.
    WireArray<std::int32_t> ReceivedMissionIds;
    WireArray<Ptr<MissionModel>> Missions;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using MissionReceiveAllApi = PostApi<"/api/mission/receive-all", MissionReceiveAllRequest, MissionReceiveAllResponse>;

} // namespace Velk
