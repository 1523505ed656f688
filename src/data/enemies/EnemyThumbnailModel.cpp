/*
 * Registers the thumbnail records and combines the stored index status with the current floor's
 * defeats.
 */
#include "data/enemies/EnemyThumbnailModel.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(EnemyThumbnailModel, EnemyId, Name, IconId, MonsterModelId, MonsterIndexStatus, IsLocked, IsBoss, IsThreat,
            IsRare, IsDefeatedThisTime, IsDefeatedInCurrentDungeonFloor)
    .WireOnly("IsDefeatedInCurrentDungeonFloor");
VELK_RECORD(PopEnemyListModel, Description, EnemyThumbnails);
VELK_RECORD(QuestNewPopEnemyModel, Title, Message, Detail, Name, IconId, MountType, ElementalType, Grade);

bool EnemyThumbnailModel::IsAlreadyDefeated() const {
    return MonsterIndexStatus != MonsterIndexStatus::Unidentified || IsDefeatedInCurrentDungeonFloor;
}

// A defeat on this floor counts as new only while the status is still Unidentified; with any other
// status but NewIdentified the answer is false.
bool EnemyThumbnailModel::IsNewInDungeon() const {
    return MonsterIndexStatus == MonsterIndexStatus::NewIdentified ||
           (MonsterIndexStatus == MonsterIndexStatus::Unidentified && IsDefeatedInCurrentDungeonFloor);
}

} // namespace Velk
