/*
 * Names the request and response structs of the farm and menu calls to VELK_RECORD, together with
 * their fields. There is no logic and no order of calls here: the lines mirror the header struct
 * by struct, so a field added, renamed or removed there has to be changed here as well.
 */
#include "net/endpoints/farm/FarmApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

// A struct without fields still has its own line, with the type as the sole argument.
VELK_RECORD(FarmTopRequest);
// All sixteen fields of the struct are listed, in the order in which it declares them.
VELK_RECORD(FarmTopResponse, UserAttribute, MapGenerateInfo, MenuTop, HomeDataSet, UserFarm, UserFarmBuildingPositions,
            UserFarmAssignDataSet, IncrementalRankQuestPoint, HasLoginBonus, UserSkillTrainings, SteamAchievement,
            TutorialTypes, UserFlags, UserGameContentFlags, Dialogs, UserGeneralItemDataSet);
VELK_RECORD(FarmUpdateRequest);
VELK_RECORD(FarmUpdateResponse, UserFarm, UserGeneralItemDataSet);
VELK_RECORD(FarmAssignRequest, Slots);
VELK_RECORD(FarmAssignResponse, UserFarmAssignDataSet, UserFarm, UserGeneralItemDataSet, FarmMotions);
VELK_RECORD(FarmBuildingAssignRequest, UserFarmBuildingId, No);
VELK_RECORD(FarmBuildingAssignResponse, UserFarmBuildingPosition, UserFarmBuildings, UserFarm, UserGeneralItemDataSet);
VELK_RECORD(FarmBuildingUpgradeRequest, UserFarmBuildingId, CurrentLevel);
VELK_RECORD(FarmBuildingUpgradeResponse, UserFarm, UserGeneralItemDataSet);
VELK_RECORD(FarmForceFarmUpdateRequest, Num, UserGeneralItems);
VELK_RECORD(FarmForceFarmUpdateResponse, GeneralItems, IsUpdated, DialogText, IsLevelUp, UserFarm,
            UserGeneralItemDataSet);
VELK_RECORD(MenuTopRequest, MapId, TreasureGimmickIds);
VELK_RECORD(MenuTopResponse, UserGeneralItemDataSet, MenuTop, DescriptionDataSet);
VELK_RECORD(MenuUpgradeInfoRequest);
VELK_RECORD(MenuUpgradeInfoResponse, OptionMonsterSkillUpgrades, WeaponUpgrades, AccessoryUpgrades);

} // namespace Velk
