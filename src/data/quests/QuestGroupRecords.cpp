/*
 * Registers the quest group records and finds the character behind a banner.
 */
#include "data/quests/QuestGroupRecords.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(QuestGroupModel, QuestGroupId, Rank, Name, IconId, Badge, IsReleased, EndAt).Key("QuestGroupId");
VELK_RECORD(PickUpQuestGroupModel, BannerId, QuestGroupId, QuestType, IsPackage, QuestId, QuestName, Rank, Difficulty);
VELK_RECORD(CharacterQuestGroupContainerModel, CharacterQuestGroupLabel, CharacterQuestGroups);
VELK_RECORD(CharacterQuestGroupModel, QuestGroupId, Name, ImageId, NewPopEnemyAfterClear, CompleteReward,
            RequiredPlayableCharacterIds, Badge, TriggerGroups);
VELK_RECORD(RankQuestStampModel, No, IconId);

// BannerId is taken as a character id only for a character quest that is not a package. Any other
// banner returns null before the registry is asked, so its id can't match a character by chance.
Ptr<PlayableCharacterModel> PickUpQuestGroupModel::GetTargetPlayableCharacter() const {
    if (QuestType != QuestType::CharacterQuest || IsPackage) {
        return nullptr;
    }
    return Database::I().PlayableCharacters().FindByKey(BannerId);
}

} // namespace Velk
