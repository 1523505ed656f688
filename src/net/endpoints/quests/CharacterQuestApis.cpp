/*
 * Registers the records of the character and regular event quest calls, and implements the search
 * for a container by its label.
 */
#include "net/endpoints/quests/CharacterQuestApis.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"

namespace Velk {

VELK_RECORD(CharacterQuestTopRequest);
VELK_RECORD(CharacterQuestTopResponse, CharacterQuestGroupContainers, RewardDataSet, TutorialTypes);
VELK_RECORD(CharacterQuestListRequest, QuestGroupId);
VELK_RECORD(CharacterQuestListResponse, Title, Quests, NewPopEnemyAfterClear, CompleteReward, CharacterQuestGroupBadge,
            RewardDataSet, TutorialTypes);
VELK_RECORD(RegularEventQuestListRequest, QuestGroupId);
VELK_RECORD(RegularEventQuestListResponse, EventQuests, RewardDataSet);

Ptr<CharacterQuestGroupContainerModel> CharacterQuestTopResponse::GetLabelContainer(
    CharacterQuestGroupLabel label) const {
    // FindBy gets a pointer to the member to compare, so it tests the label of the containers and
    // not the containers themselves. If two of them had the same label, the later one could not be
    // reached through this method.
    return FindBy(CharacterQuestGroupContainers, &CharacterQuestGroupContainerModel::CharacterQuestGroupLabel, label);
}

} // namespace Velk
