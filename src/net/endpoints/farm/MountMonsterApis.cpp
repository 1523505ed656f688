/*
 * Names the structs of the mount monster calls to VELK_RECORD, field by field as the header
 * declares them.
 */
#include "net/endpoints/farm/MountMonsterApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MountMonsterTopRequest);
VELK_RECORD(MountMonsterTopResponse, LeftFriendBreedingDailyCount);
VELK_RECORD(MountMonsterHatchEggRequest);
VELK_RECORD(MountMonsterHatchEggResponse, Results, UserGeneralItemDataSet);
// Both fields are strings, so the compiler would not notice an id and a name filled in the wrong
// way round.
VELK_RECORD(MountMonsterChangeNameRequest, UserMountMonsterId, Name);
VELK_RECORD(MountMonsterChangeNameResponse, UserMountMonster);
VELK_RECORD(MountMonsterFavoriteRequest, UserMountMonsterId);
VELK_RECORD(MountMonsterFavoriteResponse, UserMountMonster);
VELK_RECORD(MountMonsterEncounterRequest, MountMonsterId);
VELK_RECORD(MountMonsterEncounterResponse);
// UserId comes before the monster id, as in the struct.
VELK_RECORD(MountMonsterFamilyTreeRequest, UserId, UserMountMonsterId);
VELK_RECORD(MountMonsterFamilyTreeResponse, Nodes, UserGeneralItemDataSet);

} // namespace Velk
