/*
 * Declares the calls for ranked quests: listing a group, changing the difficulty, reporting shown
 * performances, and reading and checking stamps. The list response can be read through
 * IQuestListParam, and also tells whether a rank-up quest has just opened. The check calls return
 * records without fields, so their success is all that the caller learns from the response itself.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/quests/QuestEnums.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "net/endpoints/Endpoint.h"
#include "net/endpoints/quests/QuestViews.h"

// The ranked quests: their groups, difficulties and stamps.

namespace Velk {

struct RankQuestListRequest final : Model {
    std::int32_t QuestGroupId = 0;
};
struct RankQuestListResponse final : Model, IQuestListParam {
    // GetTitle returns this by reference, as GetQuests does with its list, so neither result may
    // outlive the response.
    WireString Title;
    float QuestProgressPercentage = 0;
    WireArray<Ptr<QuestModel>> Quests;
    // The type is qualified because the member has the same name, which hides the type inside this
    // struct.
    Velk::QuestGroupBadge QuestGroupBadge{};
    Ptr<GeneralItemDataSetModel> RewardDataSet;

    const std::string& GetTitle() const override { return Title; }
    const WireArray<Ptr<QuestModel>>& GetQuests() const override { return Quests; }

    /// The first important quest that has just opened, or null.
    Ptr<QuestModel> CurrentReleasedRankUpQuest() const;
    // Repeats the search each time, so it follows changes to Quests. A caller that needs the quest
    // as well can call the other method once and test for null.
    bool IsRankUpQuestJustOpened() const { return CurrentReleasedRankUpQuest() != nullptr; }
};
using RankQuestListApi =
    PostApi<"/api/rank-quest/list", RankQuestListRequest, RankQuestListResponse, ApiFlags::SendsManifest>;

struct RankQuestChangeDifficultyRequest final : Model {
    // Value-initialised to zero, so set it before sending.
    QuestDifficulty Difficulty{};
};
// Brings new groups and a new MaxRank, which the quest top response also holds. That older
// response is not updated by this one.
struct RankQuestChangeDifficultyResponse final : Model {
    Ptr<UserCurrentQuestModel> UserCurrentQuest;
    WireArray<Ptr<QuestGroupModel>> QuestGroups;
    std::int32_t MaxRank = 0;
};
using RankQuestChangeDifficultyApi = PostApi<"/api/rank-quest/change-difficulty", RankQuestChangeDifficultyRequest,
                                             RankQuestChangeDifficultyResponse, ApiFlags::SendsManifest>;

// Has the same two fields as RankQuestCheckRankUpPerformanceRequest but is a type of its own, so
// the one cannot be sent to the other's endpoint by mistake.
struct RankQuestCheckNewQuestGroupRequest final : Model {
    GameContentFlagType Type{};
    std::uint64_t Value = 0;
};
struct RankQuestCheckNewQuestGroupResponse final : Model {};
using RankQuestCheckNewQuestGroupApi = PostApi<"/api/rank-quest/check-new-quest-group",
                                               RankQuestCheckNewQuestGroupRequest, RankQuestCheckNewQuestGroupResponse>;

struct RankQuestCheckRankUpPerformanceRequest final : Model {
    GameContentFlagType Type{};
    std::uint64_t Value = 0;
};
struct RankQuestCheckRankUpPerformanceResponse final : Model {};
using RankQuestCheckRankUpPerformanceApi =
    PostApi<"/api/rank-quest/check-rank-up-performance", RankQuestCheckRankUpPerformanceRequest,
            RankQuestCheckRankUpPerformanceResponse>;

struct RankQuestStampListRequest final : Model {};
struct RankQuestStampListResponse final : Model {
    WireArray<Ptr<RankQuestStampModel>> Stamps;
    std::int32_t PerformanceStampNo = 0;

    // Zero stands for no performance: 0 gives false and 3 gives true. Any other number counts,
    // even a negative one.
    bool HasPerformance() const { return PerformanceStampNo != 0; }
};
using RankQuestStampListApi =
    GetApi<"/api/rank-quest/stamp-list", RankQuestStampListRequest, RankQuestStampListResponse>;

struct RankQuestStampCheckRequest final : Model {};
struct RankQuestStampCheckResponse final : Model {};
using RankQuestStampCheckApi =
    PostApi<"/api/rank-quest/stamp-check", RankQuestStampCheckRequest, RankQuestStampCheckResponse>;

} // namespace Velk
