/*
 * Defines the requests and responses the tutorials use for breeding, family trees, mount monsters
 * and the farm. Some requests carry their values directly, while others wrap them in one nested
 * TutorialRequest record. The responses return updated user records such as the monster, party
 * units, items and farm assignments. The breeding-target and family-tree calls are GETs; the other
 * calls are POSTs.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/account/ProgressRecords.h"
#include "data/account/TutorialRequestRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "net/endpoints/Endpoint.h"

// The tutorials' twins of the farm, breeding and mount-monster endpoints.

namespace Velk {

struct TutorialBreedingTargetRequest final : Model {};
// Delivers ids as strings, the same type that TutorialBreedingRequest takes for its single
// UserMountMonsterId, so an id can be passed on without conversion.
struct TutorialBreedingTargetResponse final : Model {
    WireArray<WireString> UserMountMonsterIds;
};
using TutorialBreedingTargetApi =
    GetApi<"/api/tutorial/breeding-target", TutorialBreedingTargetRequest, TutorialBreedingTargetResponse>;

struct TutorialBreedingRequest final : Model {
    WireString UserMountMonsterId;
    // Needs 64 bits on the way in: 4,294,967,301 put through a 32-bit variable would arrive as 5.
    std::uint64_t MapEventId = 0;
};
struct TutorialBreedingResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<UserFlagModel>> UserFlags;
};
using TutorialBreedingApi = PostApi<"/api/tutorial/breeding", TutorialBreedingRequest, TutorialBreedingResponse>;

// The values of the step sit in the nested record, so a caller has to create and fill that record
// before sending; setting nothing leaves the pointer at its default.
struct TutorialBreedingCompleteRequest final : Model {
    Ptr<TutorialRequestBreedingCompleteModel> TutorialRequestBreedingComplete;
};
struct TutorialBreedingCompleteResponse final : Model {
    Ptr<MountMonsterBornResultModel> Result;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using TutorialBreedingCompleteApi =
    PostApi<"/api/tutorial/breeding-complete", TutorialBreedingCompleteRequest, TutorialBreedingCompleteResponse>;

struct TutorialFamilyTreeRequest final : Model {
    // The type is written as Velk::TutorialType because the member has the same name and hides it
    // inside the struct. The empty braces start the value at zero instead of leaving it undefined.
    // The other requests with a type and step use the same form.
    Velk::TutorialType TutorialType{};
    Velk::TutorialStep TutorialStep{};
};
// The tree arrives as an array of node pointers, so its shape has to come from the nodes
// themselves.
struct TutorialFamilyTreeResponse final : Model {
    WireArray<Ptr<MountMonsterFamilyTreeNodeModel>> Nodes;
};
using TutorialFamilyTreeApi =
    GetApi<"/api/tutorial/family-tree", TutorialFamilyTreeRequest, TutorialFamilyTreeResponse>;

// Holds no monster id. The tutorial type and step are the context sent along with the new name, so
// they must be set for the step being played.
struct TutorialMountMonsterChangeNameRequest final : Model {
    Velk::TutorialType TutorialType{};
    Velk::TutorialStep TutorialStep{};
    WireString Name;
};
struct TutorialMountMonsterChangeNameResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
};
using TutorialMountMonsterChangeNameApi =
    PostApi<"/api/tutorial/mount-monster-change-name", TutorialMountMonsterChangeNameRequest,
            TutorialMountMonsterChangeNameResponse>;

// Carries neither a monster id nor a wanted favorite state. The outcome is read from the monster
// in the response.
struct TutorialMountMonsterFavoriteRequest final : Model {
    Velk::TutorialType TutorialType{};
    Velk::TutorialStep TutorialStep{};
};
struct TutorialMountMonsterFavoriteResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
};
using TutorialMountMonsterFavoriteApi =
    PostApi<"/api/tutorial/mount-monster-favorite", TutorialMountMonsterFavoriteRequest,
            TutorialMountMonsterFavoriteResponse>;

struct TutorialFarmAssignRequest final : Model {
    Ptr<TutorialRequestFarmAssignModel> TutorialRequestFarmAssign;
};
struct TutorialFarmAssignResponse final : Model {
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
};
using TutorialFarmAssignApi =
    PostApi<"/api/tutorial/farm-assign", TutorialFarmAssignRequest, TutorialFarmAssignResponse>;

struct TutorialFarmBreedingRequest final : Model {
    Ptr<TutorialRequestFarmBreedingModel> TutorialRequestFarmBreeding;
};
// Combines what several other responses deliver separately: the birth result, party units,
// returned items, item data, motions and farm assignments. ReturnItems holds general items, while
// UserGeneralItemDataSet holds the user's item data, so the two are not interchangeable.
struct TutorialFarmBreedingResponse final : Model {
    Ptr<MountMonsterBornResultModel> Result;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    WireArray<Ptr<GeneralItemModel>> ReturnItems;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<FarmMotionModel>> FarmMotions;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
};
using TutorialFarmBreedingApi =
    PostApi<"/api/tutorial/farm-breeding", TutorialFarmBreedingRequest, TutorialFarmBreedingResponse>;

struct TutorialFarmBuildingCreateRequest final : Model {
    Ptr<TutorialRequestFarmBuildingCreateModel> TutorialRequestFarmBuildingCreate;
};
// Returns motions and item data but no UserFarm, unlike the farm-assign response, so a caller
// cannot take the farm record from here.
struct TutorialFarmBuildingCreateResponse final : Model {
    WireArray<Ptr<FarmMotionModel>> FarmMotions;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using TutorialFarmBuildingCreateApi = PostApi<"/api/tutorial/farm-building-create", TutorialFarmBuildingCreateRequest,
                                              TutorialFarmBuildingCreateResponse>;

} // namespace Velk
