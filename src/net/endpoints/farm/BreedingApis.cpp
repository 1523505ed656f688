/*
 * Registers the fields of the breeding messages. Each list follows its struct in BreedingApis.h,
 * and a changed member has to be changed in both.
 */
#include "net/endpoints/farm/BreedingApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(BreedingPreviewRequest, UserMountMonsterIds);
VELK_RECORD(BreedingPreviewResponse, MountMonsterId, IsNew, ElementalTypes, GeneralItemDataSet);
VELK_RECORD(BreedingCompleteRequest, UserMountMonsterIds, Gender);
// Result and UserGeneralItemDataSet are named again in the endpoint's Reads, so a new name has to
// go there as well.
VELK_RECORD(BreedingCompleteResponse, Result, UserPartyUnits, UserFarmAssignDataSet, ReturnItems, UserFarm,
            UserGeneralItemDataSet, HomeMotions);
VELK_RECORD(BreedingSearchChildRequest, Grade, MountTypes, ElementalTypes);
VELK_RECORD(BreedingSearchChildResponse, MountMonsterIds, GeneralItemDataSet);
VELK_RECORD(BreedingSearchPairRequest, MountMonsterId);
VELK_RECORD(BreedingSearchPairResponse, Pairs);

} // namespace Velk
