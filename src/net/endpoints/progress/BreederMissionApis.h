/*
 * Defines the calls that list breeder missions and ranks and those that receive mission rewards,
 * singly or all at once. The two list calls set SendsManifest and return a RewardMasterDataSet
 * beside their missions or ranks. The two receive calls set no flag, and name in Reads some of the
 * fields of their responses.
 */
#pragma once

#include "data/breeding/BreederRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "net/endpoints/Endpoint.h"

// The breeder's missions and ranks.

namespace Velk {

struct BreederMissionListRequest final : Model {
    // With both defaults left alone, the request leaves out received missions and starts at scroll
    // index 0.
    bool ContainsReceived = false;
    std::int32_t ScrollIndex = 0;
};
struct BreederMissionListResponse final : Model {
    Ptr<UserBreederRankModel> UserBreederRank;
    WireArray<Ptr<BreederMissionModel>> BreederMissions;
    Ptr<GeneralItemDataSetModel> RewardMasterDataSet;
};
using BreederMissionListApi = PostApi<"/api/breeder-mission/list", BreederMissionListRequest,
                                      BreederMissionListResponse, ApiFlags::SendsManifest>;

struct BreederMissionRankListRequest final : Model {};
struct BreederMissionRankListResponse final : Model {
    WireArray<Ptr<BreederRankModel>> BreederRanks;
    Ptr<GeneralItemDataSetModel> RewardMasterDataSet;
};
using BreederMissionRankListApi = GetApi<"/api/breeder-mission/rank-list", BreederMissionRankListRequest,
                                         BreederMissionRankListResponse, ApiFlags::SendsManifest>;

struct BreederMissionReceiveRequest final : Model {
    std::int32_t BreederMissionId = 0;
};
// The Reads list of the alias names two of these six fields, ReceivedRewards and
// UserGeneralItemDataSet. The names are strings that repeat the member names, so change both
// together.
struct BreederMissionReceiveResponse final : Model {
    WireArray<Ptr<GeneralItemModel>> ReceivedRewards;
    Ptr<UserBreederRankModel> UserBreederRank;
    WireArray<Ptr<BreederRankModel>> SkippedBreederRanks;
    WireArray<Ptr<BreederMissionModel>> BreederMissions;
    WireArray<Ptr<BreederRankUpRewardModel>> BreederRankUpRewards;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using BreederMissionReceiveApi =
    PostApi<"/api/breeder-mission/receive", BreederMissionReceiveRequest, BreederMissionReceiveResponse, ApiFlags::None,
            Reads<"ReceivedRewards", "UserGeneralItemDataSet">>;

struct BreederMissionReceiveAllRequest final : Model {};
struct BreederMissionReceiveAllResponse final : Model {
    // The request names no mission, so these ids are what tells the caller which missions the call
    // covered. They are plain integers, not pointers, and cannot be null.
    WireArray<std::int32_t> ReceivedBreederMissionIds;
    WireArray<Ptr<GeneralItemModel>> ReceivedRewards;
    // This and the fields below match BreederMissionReceiveResponse, but the two structs share no
    // base for them. Code that handles both responses needs an overload or a template.
    Ptr<UserBreederRankModel> UserBreederRank;
    WireArray<Ptr<BreederRankModel>> SkippedBreederRanks;
    WireArray<Ptr<BreederMissionModel>> BreederMissions;
    WireArray<Ptr<BreederRankUpRewardModel>> BreederRankUpRewards;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using BreederMissionReceiveAllApi =
    PostApi<"/api/breeder-mission/receive-all", BreederMissionReceiveAllRequest, BreederMissionReceiveAllResponse,
            ApiFlags::None, Reads<"ReceivedBreederMissionIds", "ReceivedRewards", "UserGeneralItemDataSet">>;

} // namespace Velk
