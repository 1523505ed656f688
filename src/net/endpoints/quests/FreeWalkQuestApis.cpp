/*
 * Registers the records of the world map calls, and builds the one-element lists through which the
 * response for a single quest can be read like the one for the whole map.
 */
#include "net/endpoints/quests/FreeWalkQuestApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(FreeWalkQuestTopRequest);
VELK_RECORD(FreeWalkQuestTopResponse, FreeWalkQuestGroups, FreeWalkQuestBoostTimes, AutoTransitionMapGroupId,
            AutoTransitionFreeWalkQuests, ObtainableItemDataSet);
VELK_RECORD(FreeWalkQuestInfoRequest, QuestId);
// The two private lists of this struct are not named here, since they are built from
// FreeWalkQuestGroup and FreeWalkQuest.
VELK_RECORD(FreeWalkQuestInfoResponse, FreeWalkQuestGroup, FreeWalkQuest, FreeWalkQuestBoostTimes,
            ObtainableItemDataSet);
VELK_RECORD(FreeWalkQuestListRequest, MapGroupId);
VELK_RECORD(FreeWalkQuestListResponse, FreeWalkQuests, ObtainableItemDataSet);
VELK_RECORD(FreeWalkQuestOpenRequest, QuestId, RequiredFreeWalkPoint);
VELK_RECORD(FreeWalkQuestOpenResponse, UserAttribute);
VELK_RECORD(FreeWalkQuestAcceptNpcQuestRequest, NpcGimmickId);
VELK_RECORD(FreeWalkQuestAcceptNpcQuestResponse);
VELK_RECORD(FreeWalkQuestOpenRuinQuestRequest, RuinGimmickId);
VELK_RECORD(FreeWalkQuestOpenRuinQuestResponse);
VELK_RECORD(FreeWalkQuestStartBoostRequest);
VELK_RECORD(FreeWalkQuestStartBoostResponse, BoostExpireAt);
VELK_RECORD(FreeWalkQuestObtainRewardsRequest, Interactions);
VELK_RECORD(FreeWalkQuestObtainRewardsResponse, UserGeneralItemDataSet);
VELK_RECORD(FreeWalkQuestPairingRequest, PairingMapEnemyId, Interactions);
VELK_RECORD(FreeWalkQuestPairingResponse, UserMountMonsterId, IsNew, UserGeneralItemDataSet);
VELK_RECORD(FreeWalkQuestRepopEnemyGroupsRequest, RepopEnemyGroupNos, Interactions);
VELK_RECORD(FreeWalkQuestRepopEnemyGroupsResponse, MapEnemyGroups, UserGeneralItemDataSet);
VELK_RECORD(FreeWalkQuestRepopRandomTreasureGimmickRequest, RepopGimmickId, Interactions);
VELK_RECORD(FreeWalkQuestRepopRandomTreasureGimmickResponse, Rewards, UserGeneralItemDataSet);
VELK_RECORD(FreeWalkQuestNextFieldBonusChallengeRequest, FieldBonusChallengeId, Interactions);
VELK_RECORD(FreeWalkQuestNextFieldBonusChallengeResponse, FieldBonusChallengeContainer, UserGeneralItemDataSet);

// The emptiness of the list serves as the mark that it is not yet built. On the first call its
// size is 0 and the group is added; on the second its size is 1 and the step is skipped.
const WireArray<Ptr<FreeWalkQuestGroupModel>>& FreeWalkQuestInfoResponse::QuestGroupModels() const {
    if (m_QuestGroupModels.empty()) {
        // A null group is added too. The size is then 1 and later calls add nothing, so a reader
        // has to test the entry and not the size.
        m_QuestGroupModels.push_back(FreeWalkQuestGroup);
    }
    // Later changes to FreeWalkQuestGroup do not reach this list, so the response has to be filled
    // in before the first call.
    return m_QuestGroupModels;
}

const WireArray<Ptr<FreeWalkQuestModel>>& FreeWalkQuestInfoResponse::AutoTransitionQuestList() const {
    // Works like QuestGroupModels but tests its own list, so the two can be called in either
    // order, or one without the other.
    if (m_CachedAutoTransitionQuestList.empty()) {
        m_CachedAutoTransitionQuestList.push_back(FreeWalkQuest);
    }
    return m_CachedAutoTransitionQuestList;
}

} // namespace Velk
