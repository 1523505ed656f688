/*
 * Lists the fields of the ranked quest records and finds the rank-up quest that has just opened.
 */
#include "net/endpoints/quests/RankQuestApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(RankQuestListRequest, QuestGroupId);
VELK_RECORD(RankQuestListResponse, Title, QuestProgressPercentage, Quests, QuestGroupBadge, RewardDataSet);
VELK_RECORD(RankQuestChangeDifficultyRequest, Difficulty);
VELK_RECORD(RankQuestChangeDifficultyResponse, UserCurrentQuest, QuestGroups, MaxRank);
VELK_RECORD(RankQuestCheckNewQuestGroupRequest, Type, Value);
VELK_RECORD(RankQuestCheckNewQuestGroupResponse);
VELK_RECORD(RankQuestCheckRankUpPerformanceRequest, Type, Value);
VELK_RECORD(RankQuestCheckRankUpPerformanceResponse);
VELK_RECORD(RankQuestStampListRequest);
VELK_RECORD(RankQuestStampListResponse, Stamps, PerformanceStampNo);
VELK_RECORD(RankQuestStampCheckRequest);
VELK_RECORD(RankQuestStampCheckResponse);

// Searches in list order, so of two matching quests the earlier one is returned. The search runs
// afresh on each call.
Ptr<QuestModel> RankQuestListResponse::CurrentReleasedRankUpQuest() const {
    // Both conditions must hold for the same quest. Entries are dereferenced without a check, so
    // none may be null.
    const auto released = std::ranges::find_if(Quests, [](const Ptr<QuestModel>& quest) {
        return quest->Label == QuestLabel::Important && quest->State == QuestState::JustOpened;
    });
    // An empty list ends here too, with null.
    return released == Quests.end() ? nullptr : *released;
}

} // namespace Velk
