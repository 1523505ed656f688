/*
 * Registers the trigger records and has no logic of its own. A group carries triggers, a trigger
 * may carry a parameter record, and these lists are what lets the walks in `Model` reach the
 * nested ones.
 */
#include "data/quests/TriggerRecords.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(TriggerModel, Message, TriggerType, IsFired, PlayableCharacterObtain, MountMonsterObtain,
            BreederRankAchieve);
VELK_RECORD(TriggerGroupModel, Message, TriggerType, Triggers);
VELK_RECORD(TriggerParamPlayableCharacterObtainModel, PlayableCharacterId);
VELK_RECORD(TriggerParamMountMonsterObtainModel, ObtainTargetMountMonsterQuestDrop, BreedTargetMountMonsterQuestDrops);
VELK_RECORD(TriggerParamBreederRankAchieveModel, Name, IconId);
VELK_RECORD(MountMonsterQuestDropModel, MountMonster, ProbabilityTexts, DropQuests, QuestNames);

} // namespace Velk
