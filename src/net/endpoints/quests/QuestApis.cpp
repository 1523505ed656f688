/*
 * Lists the fields of the quest request and response records, and works out which rank group
 * openings are still to be shown. The three methods at the end share one cached list in
 * QuestTopResponse: the first builds it, the second looks a flag up in it by difficulty, and the
 * third takes a flag off it.
 */
#include "net/endpoints/quests/QuestApis.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"

namespace Velk {

VELK_RECORD(QuestTopRequest);
// m_ReleasePerformanceUserContentFlags is not among these fields: it is derived from
// UserGameContentFlags on the client.
VELK_RECORD(QuestTopResponse, PickUpQuestGroups, MaxRank, RankQuestGroups, UserGameContentFlags);
VELK_RECORD(QuestDetailRequest, QuestId);
VELK_RECORD(QuestDetailResponse, DescriptionTitle, Description, PopEnemyLists, UsuallyObtainableItems,
            OnceObtainableItems, ObtainedOnceObtainableItems, ObtainableItemDataSet, Regulations, CanRevive);
VELK_RECORD(QuestEnterRequest, QuestId, QuestEnterOption);
VELK_RECORD(QuestEnterResponse, QuestStage, QuestCurrentFloor, QuestProgress, QuestOtherData, MovingPath);
VELK_RECORD(QuestNextFloorRequest, Interactions, ReservedQuestEventIds, Log);
VELK_RECORD(QuestNextFloorResponse, QuestCurrentFloor, QuestProgress);
VELK_RECORD(QuestCompleteBossRoundRequest, CurrentRound, Interactions);
VELK_RECORD(QuestCompleteBossRoundResponse);
VELK_RECORD(QuestActivateChallengeMissionRequest, ChallengeMissionGimmickId);
VELK_RECORD(QuestActivateChallengeMissionResponse);
VELK_RECORD(QuestPairingRequest, PairingMapEnemyId);
VELK_RECORD(QuestPairingResponse, UserMountMonsterId, IsNew, UserGeneralItemDataSet);
VELK_RECORD(QuestReviveRequest, TicketNum);
VELK_RECORD(QuestReviveResponse, UserGeneralItemDataSet);
VELK_RECORD(QuestClearRequest, Interactions, QuestClearOption, Log);
VELK_RECORD(QuestClearResponse, QuestReward, QuestResult, MovingPath, TutorialTypes, UserFlags, RetryableQuest,
            ShowInAppReview);
VELK_RECORD(QuestRetireRequest, Interactions, Log);
VELK_RECORD(QuestRetireResponse, QuestReward, QuestResult, MovingPath);

const std::vector<Ptr<UserGameContentFlagModel>>& QuestTopResponse::GetReleasePerformanceUserContentFlags() {
    using enum GameContentFlagType;
    // Tests whether the list was built, not whether it has entries, so a search that found nothing
    // is not repeated.
    if (!m_ReleasePerformanceUserContentFlags) {
        m_ReleasePerformanceUserContentFlags = GetContainsContentFlags(
            UserGameContentFlags, {RankQuestGroupOpenPerformance, HardRankQuestGroupOpenPerformance});
    }
    // The reference is to the member itself, so a caller looping over it must not call
    // SetCompletedContentFlag inside the loop.
    return *m_ReleasePerformanceUserContentFlags;
}

Ptr<UserGameContentFlagModel> QuestTopResponse::GetReleasePerformanceUserContentFlag(QuestDifficulty difficulty) {
    const auto& flags = GetReleasePerformanceUserContentFlags();
    switch (difficulty) {
    case QuestDifficulty::Normal:
        return FindBy(flags, &UserGameContentFlagModel::Type, GameContentFlagType::RankQuestGroupOpenPerformance);
    case QuestDifficulty::Hard:
        return FindBy(flags, &UserGameContentFlagModel::Type, GameContentFlagType::HardRankQuestGroupOpenPerformance);
    default:
        // Only Normal and Hard have a flag type here.
        return nullptr;
    }
}

void QuestTopResponse::SetCompletedContentFlag(Ptr<UserGameContentFlagModel> flag) {
    // Called for its effect: it fills the optional, which the next line dereferences without a
    // check.
    GetReleasePerformanceUserContentFlags();
    // A flag that is not on the list changes nothing. UserGameContentFlags keeps its entry either
    // way.
    std::erase(*m_ReleasePerformanceUserContentFlags, flag);
}

} // namespace Velk
