/*
 * Declares the calls for time-attack quests and two views over their responses.
 * IRankingQuestSchedule lets one screen show the current schedule or a past one, and
 * IRankingQuestRankingInfo lets one screen page through a running or a finished ranking. The
 * current schedule's getters hand out its fields, while the past schedule answers with fixed
 * values for what it lacks. Readers should therefore ask HasPreviousRanking before they use the
 * other getters about the previous ranking.
 */
#pragma once

#include "data/account/MenuRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/quests/QuestEnums.h"
#include "data/quests/RankingQuestRecords.h"
#include "net/endpoints/Endpoint.h"

// Time-attack quests: their schedules, rankings and rewards.

namespace Velk {

/// The running schedule or a past one, which has no previous ranking, next schedule or history.
struct IRankingQuestSchedule {
    // Virtual so that a response can be destroyed through a pointer to this interface.
    virtual ~IRankingQuestSchedule() = default;
    // Decides whether the getters for the previous schedule id, icon and result mean anything.
    // When it is false they may still return ordinary-looking values, such as an icon type.
    virtual bool HasPreviousRanking() const = 0;
    virtual std::int32_t GetMyRank() const = 0;
    virtual Ptr<RankingQuestGroupModel> GetRankingQuestGroup() const = 0;
    virtual const WireArray<Ptr<RankingQuestModel>>& GetRankingQuests() const = 0;
    // A past schedule returns null here, so test the result before use.
    virtual Ptr<RankingQuestGroupModel> GetNextRankingQuestGroup() const = 0;
    virtual std::int32_t GetPreviousRankingQuestScheduleId() const = 0;
    virtual std::int32_t GetPreviousRankingQuestIconId() const = 0;
    virtual RankingQuestIconType GetPreviousRankingQuestIconType() const = 0;
    virtual bool GetIsAggregatingPreviousRanking() const = 0;
    virtual Ptr<RankingQuestResultModel> GetPreviousRankingQuestResult() const = 0;
    // Returned by reference to spare a copy of the list. The response must stay alive as long as
    // the reference is used.
    virtual const WireArray<Ptr<DialogModel>>& GetDialogs() const = 0;
    virtual bool GetIsHistoryAvailable() const = 0;
};

/// One page of a running or a finished ranking.
struct IRankingQuestRankingInfo {
    virtual ~IRankingQuestRankingInfo() = default;
    // The request that fetches a page carries a ScrollIndex, and this is the limit that came back
    // with the page. The interface does not hold the index that was asked for, so the caller has
    // to remember it.
    virtual std::int32_t GetMaxScrollIndex() const = 0;
    virtual const WireArray<Ptr<RankingQuestUserModel>>& GetTopUsers() const = 0;
    // Kept apart from the top users, so the player's own entry can be shown whichever page is
    // loaded.
    virtual Ptr<RankingQuestUserModel> GetMyUser() const = 0;
};

struct RankingQuestCurrentOriginalScheduleRequest final : Model {};
struct RankingQuestCurrentOriginalScheduleResponse final : Model, IRankingQuestSchedule {
    std::int32_t MyRank = 0;
    Ptr<RankingQuestGroupModel> RankingQuestGroup;
    WireArray<Ptr<RankingQuestModel>> RankingQuests;
    // Not reachable through IRankingQuestSchedule, whose readers have only
    // GetNextRankingQuestGroup to go by. Nothing here forces the two fields to agree.
    bool NextExists = false;
    Ptr<RankingQuestGroupModel> NextRankingQuestGroup;
    // Zero means that there is no previous ranking.
    std::int32_t PreviousRankingQuestScheduleId = 0;
    RankingQuestIconType PreviousRankingQuestIconType{};
    std::int32_t PreviousRankingQuestIconId = 0;
    bool IsAggregatingPreviousRanking = false;
    Ptr<RankingQuestResultModel> PreviousRankingQuestResult;
    // Not part of the interface, so code that takes up the items needs this concrete type.
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<DialogModel>> Dialogs;
    bool IsHistoryAvailable = false;

    // Looks at the id alone: 0 gives false and 12 gives true. The result and the aggregating flag
    // play no part, so a true answer does not promise that PreviousRankingQuestResult is set.
    bool HasPreviousRanking() const override { return PreviousRankingQuestScheduleId != 0; }
    std::int32_t GetMyRank() const override { return MyRank; }
    Ptr<RankingQuestGroupModel> GetRankingQuestGroup() const override { return RankingQuestGroup; }
    const WireArray<Ptr<RankingQuestModel>>& GetRankingQuests() const override { return RankingQuests; }
    Ptr<RankingQuestGroupModel> GetNextRankingQuestGroup() const override { return NextRankingQuestGroup; }
    std::int32_t GetPreviousRankingQuestScheduleId() const override { return PreviousRankingQuestScheduleId; }
    std::int32_t GetPreviousRankingQuestIconId() const override { return PreviousRankingQuestIconId; }
    RankingQuestIconType GetPreviousRankingQuestIconType() const override { return PreviousRankingQuestIconType; }
    // Passed on as received, without regard to HasPreviousRanking.
    bool GetIsAggregatingPreviousRanking() const override { return IsAggregatingPreviousRanking; }
    Ptr<RankingQuestResultModel> GetPreviousRankingQuestResult() const override { return PreviousRankingQuestResult; }
    const WireArray<Ptr<DialogModel>>& GetDialogs() const override { return Dialogs; }
    bool GetIsHistoryAvailable() const override { return IsHistoryAvailable; }
};
using RankingQuestCurrentOriginalScheduleApi =
    PostApi<"/api/ranking-quest/current-original-schedule", RankingQuestCurrentOriginalScheduleRequest,
            RankingQuestCurrentOriginalScheduleResponse, ApiFlags::SendsManifest>;

struct RankingQuestHistoryScheduleRequest final : Model {
    std::int32_t RankingQuestScheduleId = 0;
};
// Fills the same interface as the current schedule with fewer fields. A new getter in the
// interface needs an answer here as well, and a constant will do if past schedules have no such
// value.
struct RankingQuestHistoryScheduleResponse final : Model, IRankingQuestSchedule {
    std::int32_t MyRank = 0;
    Ptr<RankingQuestGroupModel> RankingQuestGroup;
    WireArray<Ptr<RankingQuestModel>> RankingQuests;
    // Read through this type only. It is a second id beside the one in the request, and
    // GetPreviousRankingQuestScheduleId does not return it.
    std::int32_t OriginalRankingQuestScheduleId = 0;
    WireArray<Ptr<DialogModel>> Dialogs;

    // Fixed, and in line with the 0 returned as the previous schedule id below.
    bool HasPreviousRanking() const override { return false; }
    std::int32_t GetMyRank() const override { return MyRank; }
    Ptr<RankingQuestGroupModel> GetRankingQuestGroup() const override { return RankingQuestGroup; }
    const WireArray<Ptr<RankingQuestModel>>& GetRankingQuests() const override { return RankingQuests; }
    Ptr<RankingQuestGroupModel> GetNextRankingQuestGroup() const override { return nullptr; }
    std::int32_t GetPreviousRankingQuestScheduleId() const override { return 0; }
    std::int32_t GetPreviousRankingQuestIconId() const override { return 0; }
    // An enum getter has no null to return, so this value is only a filler. HasPreviousRanking is
    // false here, and callers should not build an icon from it with the id 0.
    RankingQuestIconType GetPreviousRankingQuestIconType() const override { return RankingQuestIconType::QuestGroupId; }
    bool GetIsAggregatingPreviousRanking() const override { return false; }
    Ptr<RankingQuestResultModel> GetPreviousRankingQuestResult() const override { return nullptr; }
    const WireArray<Ptr<DialogModel>>& GetDialogs() const override { return Dialogs; }
    // Always false, so a screen showing a past schedule offers no further history through this
    // flag.
    bool GetIsHistoryAvailable() const override { return false; }
};
using RankingQuestHistoryScheduleApi =
    PostApi<"/api/ranking-quest/history-schedule", RankingQuestHistoryScheduleRequest,
            RankingQuestHistoryScheduleResponse, ApiFlags::SendsManifest>;

struct RankingQuestHistoryListRequest final : Model {};
struct RankingQuestHistoryListResponse final : Model {
    WireArray<Ptr<RankingQuestHistoryModel>> RankingQuestHistories;
    // The current schedule response has a result of this type too, so either call can bring it.
    // Here no flag goes with it, and the pointer itself has to be tested.
    Ptr<RankingQuestResultModel> PreviousRankingQuestResult;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<DialogModel>> Dialogs;
};
using RankingQuestHistoryListApi = PostApi<"/api/ranking-quest/history-list", RankingQuestHistoryListRequest,
                                           RankingQuestHistoryListResponse, ApiFlags::SendsManifest>;

struct RankingQuestActiveRankingRequest final : Model {
    std::int32_t RankingQuestScheduleId = 0;
    // The page asked for, starting at 0. The response returns MaxScrollIndex, which bounds later
    // requests.
    std::int32_t ScrollIndex = 0;
};
// Shares its view with the finished ranking, so paging code can be written once; only the request
// and the endpoint differ.
struct RankingQuestActiveRankingResponse final : Model, IRankingQuestRankingInfo {
    std::int32_t MaxScrollIndex = 0;
    WireArray<Ptr<RankingQuestUserModel>> TopUsers;
    Ptr<RankingQuestUserModel> MyUser;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;

    std::int32_t GetMaxScrollIndex() const override { return MaxScrollIndex; }
    const WireArray<Ptr<RankingQuestUserModel>>& GetTopUsers() const override { return TopUsers; }
    Ptr<RankingQuestUserModel> GetMyUser() const override { return MyUser; }
};
using RankingQuestActiveRankingApi =
    GetApi<"/api/ranking-quest/active-ranking", RankingQuestActiveRankingRequest, RankingQuestActiveRankingResponse>;

// The same fields as the active ranking request, kept as a separate type because each endpoint is
// bound to its own request.
struct RankingQuestRankingResultRequest final : Model {
    std::int32_t RankingQuestScheduleId = 0;
    std::int32_t ScrollIndex = 0;
};
struct RankingQuestRankingResultResponse final : Model, IRankingQuestRankingInfo {
    // Outside the shared view: the running ranking has no such field, so a screen for both must
    // get the group elsewhere or know this type.
    Ptr<RankingQuestGroupModel> RankingQuestGroup;
    std::int32_t MaxScrollIndex = 0;
    WireArray<Ptr<RankingQuestUserModel>> TopUsers;
    Ptr<RankingQuestUserModel> MyUser;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;

    std::int32_t GetMaxScrollIndex() const override { return MaxScrollIndex; }
    const WireArray<Ptr<RankingQuestUserModel>>& GetTopUsers() const override { return TopUsers; }
    Ptr<RankingQuestUserModel> GetMyUser() const override { return MyUser; }
};
using RankingQuestRankingResultApi =
    GetApi<"/api/ranking-quest/ranking-result", RankingQuestRankingResultRequest, RankingQuestRankingResultResponse>;

struct RankingQuestRankingRewardRequest final : Model {
    // Named differently from the RankingQuestScheduleId of the other requests, and the field list
    // in the source file uses this same name.
    std::int32_t CurrentRankingQuestScheduleId = 0;
};
struct RankingQuestRankingRewardResponse final : Model {
    // The rewards refer to no user here. The response has a GeneralItemDataSet and not the user's
    // own item set, unlike the ranking pages.
    WireArray<Ptr<RankingQuestRewardModel>> Rewards;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using RankingQuestRankingRewardApi =
    GetApi<"/api/ranking-quest/ranking-reward", RankingQuestRankingRewardRequest, RankingQuestRankingRewardResponse>;

} // namespace Velk
