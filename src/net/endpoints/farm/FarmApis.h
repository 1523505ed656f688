/*
 * Declares the data exchanged with the server for the home screen, the farm, its buildings and the
 * menus. Each call is a pair of plain structs tied to a path and an HTTP method by a PostApi or
 * GetApi alias, so the structs hold state and the alias says how they travel. The farm replies
 * carry UserFarm and UserGeneralItemDataSet again after a change, which lets a caller refresh both
 * from the reply without calling top a second time.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/account/MenuRecords.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/endpoints/Endpoint.h"

// The home with its farm and menus.

namespace Velk {

// Empty: the call sends no choice of its own, yet it is a POST and its alias sets SendsManifest.
struct FarmTopRequest final : Model {};
// Gathers what the home needs in one reply. MenuTop has the same model type as in MenuTopResponse,
// and UserFarm the same as in the other farm replies, so code that takes in those parts can be
// shared.
struct FarmTopResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<MapGenerateInfoModel> MapGenerateInfo;
    Ptr<MenuTopModel> MenuTop;
    Ptr<HomeDataSetModel> HomeDataSet;
    Ptr<UserFarmModel> UserFarm;
    WireArray<Ptr<UserFarmBuildingPositionModel>> UserFarmBuildingPositions;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
    std::int32_t IncrementalRankQuestPoint = 0;
    // Starts as false, so a reply object that has not been filled reads as having no login bonus.
    bool HasLoginBonus = false;
    WireArray<Ptr<UserSkillTrainingModel>> UserSkillTrainings;
    Ptr<SteamAchievementModel> SteamAchievement;
    WireArray<TutorialType> TutorialTypes;
    WireArray<Ptr<UserFlagModel>> UserFlags;
    WireArray<Ptr<UserGameContentFlagModel>> UserGameContentFlags;
    WireArray<Ptr<DialogModel>> Dialogs;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FarmTopApi = PostApi<"/api/farm/top", FarmTopRequest, FarmTopResponse, ApiFlags::SendsManifest>;

// Has no fields, and unlike the assign and upgrade calls its alias passes no ApiFlags.
struct FarmUpdateRequest final : Model {};
struct FarmUpdateResponse final : Model {
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FarmUpdateApi = PostApi<"/api/farm/update", FarmUpdateRequest, FarmUpdateResponse>;

// The slots go out as one array, so several assignments can travel in a single call.
struct FarmAssignRequest final : Model {
    WireArray<Ptr<FarmAssignSlotModel>> Slots;
};
struct FarmAssignResponse final : Model {
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<FarmMotionModel>> FarmMotions;
};
using FarmAssignApi = PostApi<"/api/farm/assign", FarmAssignRequest, FarmAssignResponse, ApiFlags::SendsManifest>;

// The building is named by a string id, while No is a plain number that starts at 0; a caller has
// to set both, as 0 cannot be told apart from a No that was never filled in.
struct FarmBuildingAssignRequest final : Model {
    WireString UserFarmBuildingId;
    std::int32_t No = 0;
};
// Returns a single position but an array of buildings, whereas FarmTopResponse holds an array of
// positions. A caller that keeps the positions from there has one entry to update, not a list to
// replace.
struct FarmBuildingAssignResponse final : Model {
    Ptr<UserFarmBuildingPositionModel> UserFarmBuildingPosition;
    WireArray<Ptr<UserFarmBuildingModel>> UserFarmBuildings;
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FarmBuildingAssignApi = PostApi<"/api/farm-building/assign", FarmBuildingAssignRequest,
                                      FarmBuildingAssignResponse, ApiFlags::SendsManifest>;

struct FarmBuildingUpgradeRequest final : Model {
    WireString UserFarmBuildingId;
    // Carries the level before the upgrade, not the one wanted: going from 3 to 4 sends 3.
    std::int32_t CurrentLevel = 0;
};
// Holds no building of its own, so the outcome has to be taken from UserFarm and the item data.
struct FarmBuildingUpgradeResponse final : Model {
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FarmBuildingUpgradeApi = PostApi<"/api/farm-building/upgrade", FarmBuildingUpgradeRequest,
                                       FarmBuildingUpgradeResponse, ApiFlags::SendsManifest>;

struct FarmForceFarmUpdateRequest final : Model {
    std::int32_t Num = 0;
    WireArray<Ptr<UserGeneralItemModel>> UserGeneralItems;
};
// The Reads list on the alias names DialogText, UserFarm and UserGeneralItemDataSet, three of
// these six fields. Those names are strings, so renaming a field means changing the string too.
// GeneralItems uses a different model from the UserGeneralItems of the request, and the two arrays
// cannot be swapped.
struct FarmForceFarmUpdateResponse final : Model {
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
    bool IsUpdated = false;
    WireString DialogText;
    bool IsLevelUp = false;
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FarmForceFarmUpdateApi =
    PostApi<"/api/farm/force-farm-update", FarmForceFarmUpdateRequest, FarmForceFarmUpdateResponse,
            ApiFlags::SendsManifest, Reads<"DialogText", "UserFarm", "UserGeneralItemDataSet">>;

struct MenuTopRequest final : Model {
    // Unsigned, as are the gimmick ids below. A negative marker such as -1 would turn into
    // 18446744073709551615 instead of staying recognisable as "none".
    std::uint64_t MapId = 0;
    WireArray<std::uint64_t> TreasureGimmickIds;
};
struct MenuTopResponse final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    Ptr<MenuTopModel> MenuTop;
    Ptr<DescriptionDataSetModel> DescriptionDataSet;
};
using MenuTopApi = PostApi<"/api/menu/top", MenuTopRequest, MenuTopResponse>;

struct MenuUpgradeInfoRequest final : Model {};
// Three separate lists, one for each kind of upgrade. It is the one reply in this header without
// UserGeneralItemDataSet, so it gives no fresh item data.
struct MenuUpgradeInfoResponse final : Model {
    WireArray<Ptr<OptionMonsterSkillUpgradeModel>> OptionMonsterSkillUpgrades;
    WireArray<Ptr<WeaponUpgradeModel>> WeaponUpgrades;
    WireArray<Ptr<AccessoryUpgradeModel>> AccessoryUpgrades;
};
using MenuUpgradeInfoApi =
    GetApi<"/api/menu/upgrade-info", MenuUpgradeInfoRequest, MenuUpgradeInfoResponse, ApiFlags::SendsManifest>;

} // namespace Velk
