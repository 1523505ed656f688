/*
 * Declares the records of the shop calls and ties each request and response to a path through a
 * GetApi or PostApi alias. The two list calls use GET with empty requests, while expanding a bag
 * and trading use POST and carry the caller's choice. The responses to the three POST calls bring
 * a UserGeneralItemDataSet.
 */
#pragma once

#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/ItemEnums.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/time/DateTime.h"
#include "net/endpoints/Endpoint.h"

// Bag expansion and the trade shop.

namespace Velk {

struct ShopExpandBagInfoListRequest final : Model {};
struct ShopExpandBagInfoListResponse final : Model {
    WireArray<Ptr<ExpandBagInfoModel>> ExpandBagInfoList;
};
using ShopExpandBagInfoListApi =
    GetApi<"/api/shop/expand-bag-info-list", ShopExpandBagInfoListRequest, ShopExpandBagInfoListResponse>;

struct ShopExpandBagRequest final : Model {
    // The type is written with its namespace because the member has the same name, and C++ does
    // not let a name change its meaning within a class.
    Velk::GeneralItemType GeneralItemType{};
    std::int32_t ExpandCount = 0;
    // Neither gold amount is worked out from the other or from ExpandCount, so the caller sets all
    // three. One that is left alone stays 0.
    std::int32_t CurrentGold = 0;
    std::int32_t RequiredGold = 0;
};
struct ShopExpandBagResponse final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using ShopExpandBagApi = PostApi<"/api/shop/expand-bag", ShopExpandBagRequest, ShopExpandBagResponse>;

struct TradeShopListRequest final : Model {};
struct TradeShopListResponse final : Model {
    DateTime NextReloadAt;
    WireArray<Ptr<TradeShopItemDataSetModel>> Items;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using TradeShopListApi = GetApi<"/api/trade-shop/list", TradeShopListRequest, TradeShopListResponse>;

struct TradeShopTradeRequest final : Model {
    std::int32_t TradeShopItemId = 0;
    Ptr<UserGeneralItemModel> UserGeneralItem;
};
// Both field names appear again as strings in the Reads list of the alias, so a rename has to
// reach that list too.
struct TradeShopTradeResponse final : Model {
    Ptr<TradeShopItemModel> Item;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using TradeShopTradeApi = PostApi<"/api/trade-shop/trade", TradeShopTradeRequest, TradeShopTradeResponse,
                                  ApiFlags::None, Reads<"Item", "UserGeneralItemDataSet">>;

// Takes a list where TradeShopTradeRequest takes one item, and has no TradeShopItemId: the
// materials alone describe the trade.
struct TradeShopTradeLimitBreakMaterialRequest final : Model {
    WireArray<Ptr<UserGeneralItemModel>> UserGeneralItems;
};
struct TradeShopTradeLimitBreakMaterialResponse final : Model {
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using TradeShopTradeLimitBreakMaterialApi =
    PostApi<"/api/trade-shop/trade-limit-break-material", TradeShopTradeLimitBreakMaterialRequest,
            TradeShopTradeLimitBreakMaterialResponse>;

} // namespace Velk
