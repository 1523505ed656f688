/*
 * Registers the monster dictionary's records. The detail responses have the longest lists, and the
 * names follow the declaration order there too.
 */
#include "net/endpoints/progress/MonsterIndexApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MonsterIndexTopRequest);
VELK_RECORD(MonsterIndexTopResponse);
VELK_RECORD(MonsterIndexMountMonsterRequest);
VELK_RECORD(MonsterIndexMountMonsterResponse, Thumbnails);
VELK_RECORD(MonsterIndexOptionMonsterRequest);
VELK_RECORD(MonsterIndexOptionMonsterResponse, Thumbnails);
VELK_RECORD(MonsterIndexMountMonsterDetailRequest, MountMonsterId);
VELK_RECORD(MonsterIndexMountMonsterDetailResponse, MountMonster, Monster, DropQuests, Descriptions, StrongStatusTypes,
            WeakStatusTypes, DefaultPlayerSkills, RareDefaultPlayerSkills, DefaultPassiveSkills,
            ParentMountMonsterThumbnails1, ParentMountMonsterThumbnails2, HasOtherBreedingRecipe);
VELK_RECORD(MonsterIndexOptionMonsterDetailRequest, OptionMonsterId);
// Description is a single model here, while the mount monster's record has a list named
// Descriptions. The two names are easy to confuse when editing these lists.
VELK_RECORD(MonsterIndexOptionMonsterDetailResponse, OptionMonster, Monster, DropQuests, Description,
            OptionMonsterSkill);

} // namespace Velk
