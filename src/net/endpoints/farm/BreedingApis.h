/*
 * Declares the calls for breeding: two searches, a preview and the breeding itself. The search by
 * traits gives monster ids, one of which can go into the pair search to find parents. Preview and
 * complete take the same list of the player's own monsters. The first three are GETs that only
 * ask, while completing is a POST.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "net/endpoints/Endpoint.h"

// Breeding two of the player's own monsters, and searching for a pair.

namespace Velk {

struct BreedingPreviewRequest final : Model {
    // These ids are strings for monsters the player owns; MountMonsterId is a number, and the two
    // cannot stand in for each other.
    WireArray<WireString> UserMountMonsterIds;
};
struct BreedingPreviewResponse final : Model {
    std::int64_t MountMonsterId = 0;
    bool IsNew = false;
    WireArray<ElementalType> ElementalTypes;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using BreedingPreviewApi = GetApi<"/api/breeding/preview", BreedingPreviewRequest, BreedingPreviewResponse>;

struct BreedingCompleteRequest final : Model {
    WireArray<WireString> UserMountMonsterIds;
    // Qualified because the member shares its type's name.
    Velk::Gender Gender{};
};
// An answer without Result or UserGeneralItemDataSet fails as a whole. The other members are not
// in Reads, so check them before use.
struct BreedingCompleteResponse final : Model {
    Ptr<MountMonsterBornResultModel> Result;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
    WireArray<Ptr<GeneralItemModel>> ReturnItems;
    Ptr<UserFarmModel> UserFarm;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<FarmMotionModel>> HomeMotions;
};
using BreedingCompleteApi = PostApi<"/api/breeding/complete", BreedingCompleteRequest, BreedingCompleteResponse,
                                    ApiFlags::None, Reads<"Result", "UserGeneralItemDataSet">>;

struct BreedingSearchChildRequest final : Model {
    std::int32_t Grade = 0;
    WireArray<MountType> MountTypes;
    WireArray<ElementalType> ElementalTypes;
};
struct BreedingSearchChildResponse final : Model {
    WireArray<std::int64_t> MountMonsterIds;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using BreedingSearchChildApi =
    GetApi<"/api/breeding/search-child", BreedingSearchChildRequest, BreedingSearchChildResponse>;

struct BreedingSearchPairRequest final : Model {
    // Starts at 0, so set it, for example from MountMonsterIds of the child search.
    std::int64_t MountMonsterId = 0;
};
struct BreedingSearchPairResponse final : Model {
    WireArray<Ptr<BreedingSearchPairModel>> Pairs;
};
using BreedingSearchPairApi =
    GetApi<"/api/breeding/search-pair", BreedingSearchPairRequest, BreedingSearchPairResponse>;

} // namespace Velk
