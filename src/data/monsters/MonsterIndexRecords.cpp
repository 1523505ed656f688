/*
 * Lists the fields of the dictionary records and answers the status and model queries of the mount
 * and option entries. Both queries read the nested MonsterThumbnail, and only the status query
 * replaces a missing one with a default.
 */
#include "data/monsters/MonsterIndexRecords.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MonsterThumbnailModel, MonsterId, Name, IconId, MonsterIndexStatus, MonsterModelId);
VELK_RECORD(MountMonsterThumbnailModel, IndexNo, MountMonsterId, Rarity, ElementalType, MountType, Grade,
            MonsterThumbnail);
VELK_RECORD(OptionMonsterThumbnailModel, IndexNo, OptionMonsterId, ElementalType, OptionMonsterRole, MonsterThumbnail);
VELK_RECORD(MonsterDescriptionModel, Text, IconType, IsLocked);

// An entry without its monster is one the player has not met.
MonsterIndexStatus MountMonsterThumbnailModel::GetMonsterIndexStatus() const {
    return MonsterThumbnail ? MonsterThumbnail->MonsterIndexStatus : MonsterIndexStatus::Unidentified;
}

// Hands out the nested thumbnail, not this entry, and so returns null when there is none.
Ptr<Object> MountMonsterThumbnailModel::GetModel() const {
    return MonsterThumbnail;
}

MonsterIndexStatus OptionMonsterThumbnailModel::GetMonsterIndexStatus() const {
    return MonsterThumbnail ? MonsterThumbnail->MonsterIndexStatus : MonsterIndexStatus::Unidentified;
}

Ptr<Object> OptionMonsterThumbnailModel::GetModel() const {
    return MonsterThumbnail;
}

} // namespace Velk
