/*
 * Registers the fields of the tutorial breeding, mount-monster and farm records under the names
 * used in the header. A member added to one of those structs has to be added to its list here too,
 * since the macro sees just the names it is given.
 */
#include "net/endpoints/tutorial/TutorialFarmApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(TutorialBreedingTargetRequest);
VELK_RECORD(TutorialBreedingTargetResponse, UserMountMonsterIds);
VELK_RECORD(TutorialBreedingRequest, UserMountMonsterId, MapEventId);
VELK_RECORD(TutorialBreedingResponse, UserMountMonster, UserPartyUnits, UserGeneralItemDataSet, UserFlags);
VELK_RECORD(TutorialBreedingCompleteRequest, TutorialRequestBreedingComplete);
VELK_RECORD(TutorialBreedingCompleteResponse, Result, UserGeneralItemDataSet);
// TutorialType and TutorialStep are passed here as member names, not as the enum types that share
// those names.
VELK_RECORD(TutorialFamilyTreeRequest, TutorialType, TutorialStep);
VELK_RECORD(TutorialFamilyTreeResponse, Nodes);
VELK_RECORD(TutorialMountMonsterChangeNameRequest, TutorialType, TutorialStep, Name);
VELK_RECORD(TutorialMountMonsterChangeNameResponse, UserMountMonster);
VELK_RECORD(TutorialMountMonsterFavoriteRequest, TutorialType, TutorialStep);
VELK_RECORD(TutorialMountMonsterFavoriteResponse, UserMountMonster);
// Registers one nested record, whose own fields are not listed here; the same holds for the farm
// breeding and building requests below.
VELK_RECORD(TutorialFarmAssignRequest, TutorialRequestFarmAssign);
VELK_RECORD(TutorialFarmAssignResponse, UserFarm, UserFarmAssignDataSet);
VELK_RECORD(TutorialFarmBreedingRequest, TutorialRequestFarmBreeding);
VELK_RECORD(TutorialFarmBreedingResponse, Result, UserPartyUnits, ReturnItems, UserGeneralItemDataSet, FarmMotions,
            UserFarmAssignDataSet);
VELK_RECORD(TutorialFarmBuildingCreateRequest, TutorialRequestFarmBuildingCreate);
VELK_RECORD(TutorialFarmBuildingCreateResponse, FarmMotions, UserGeneralItemDataSet);

} // namespace Velk
