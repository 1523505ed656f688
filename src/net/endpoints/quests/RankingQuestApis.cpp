/*
 * Lists the fields of the time-attack quest records for schedules, past schedules, ranking pages
 * and rewards; the behaviour of these records is all in the header.
 */
#include "net/endpoints/quests/RankingQuestApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(RankingQuestCurrentOriginalScheduleRequest);
// Only the fields are listed. HasPreviousRanking is worked out from PreviousRankingQuestScheduleId
// and is no field.
VELK_RECORD(RankingQuestCurrentOriginalScheduleResponse, MyRank, RankingQuestGroup, RankingQuests, NextExists,
            NextRankingQuestGroup, PreviousRankingQuestScheduleId, PreviousRankingQuestIconType,
            PreviousRankingQuestIconId, IsAggregatingPreviousRanking, PreviousRankingQuestResult,
            UserGeneralItemDataSet, Dialogs, IsHistoryAvailable);
VELK_RECORD(RankingQuestHistoryScheduleRequest, RankingQuestScheduleId);
// Has no previous, next or history fields; the getters for those return constants.
VELK_RECORD(RankingQuestHistoryScheduleResponse, MyRank, RankingQuestGroup, RankingQuests,
            OriginalRankingQuestScheduleId, Dialogs);
VELK_RECORD(RankingQuestHistoryListRequest);
VELK_RECORD(RankingQuestHistoryListResponse, RankingQuestHistories, PreviousRankingQuestResult, UserGeneralItemDataSet,
            Dialogs);
VELK_RECORD(RankingQuestActiveRankingRequest, RankingQuestScheduleId, ScrollIndex);
VELK_RECORD(RankingQuestActiveRankingResponse, MaxScrollIndex, TopUsers, MyUser, UserGeneralItemDataSet);
VELK_RECORD(RankingQuestRankingResultRequest, RankingQuestScheduleId, ScrollIndex);
// Differs from the active ranking response by the RankingQuestGroup at its front.
VELK_RECORD(RankingQuestRankingResultResponse, RankingQuestGroup, MaxScrollIndex, TopUsers, MyUser,
            UserGeneralItemDataSet);
VELK_RECORD(RankingQuestRankingRewardRequest, CurrentRankingQuestScheduleId);
VELK_RECORD(RankingQuestRankingRewardResponse, Rewards, GeneralItemDataSet);

} // namespace Velk
