/*
 * Declares the calls that sell, use and scan items in the bag. All three replies return the item
 * data, so a caller can refresh the bag in the same way after each. Selling can touch more than
 * the bag, so its reply also has party units, farm assignments and motions.
 */
#pragma once

#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "net/endpoints/Endpoint.h"

// Selling, using and scanning what is in the bag.

namespace Velk {

struct BagSellRequest final : Model {
    WireArray<Ptr<UserGeneralItemModel>> UserGeneralItems;
};
struct BagSellResponse final : Model {
    // Spelt Dataset, not DataSet as in the farm and recipe replies; the string in the alias's
    // Reads list has the same spelling and has to change with it.
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataset;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<UserFarmAssignDataSetModel> UserFarmAssignDataSet;
    WireArray<Ptr<FarmMotionModel>> HomeMotions;
};
using BagSellApi =
    PostApi<"/api/bag/sell", BagSellRequest, BagSellResponse, ApiFlags::None, Reads<"UserGeneralItemDataset">>;

struct BagUseRequest final : Model {
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
};
struct BagUseResponse final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataset;
};
using BagUseApi = PostApi<"/api/bag/use", BagUseRequest, BagUseResponse>;

struct BagScanRequest final : Model {
    // A plain integer here, whereas the present calls use the GeneralItemType enum, so no named
    // value is checked by the compiler.
    std::int32_t GeneralItemType = 0;
    WireArray<WireString> UserGeneralItemIds;
};
struct BagScanResponse final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataset;
};
using BagScanApi = PostApi<"/api/bag/scan", BagScanRequest, BagScanResponse>;

} // namespace Velk
