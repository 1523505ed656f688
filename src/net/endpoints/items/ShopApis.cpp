/*
 * Registers the shop's request and response records by naming each type with its fields, in the
 * order in which the header declares them. A field that is added or renamed there has to be
 * changed here as well.
 */
#include "net/endpoints/items/ShopApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(ShopExpandBagInfoListRequest);
VELK_RECORD(ShopExpandBagInfoListResponse, ExpandBagInfoList);
VELK_RECORD(ShopExpandBagRequest, GeneralItemType, ExpandCount, CurrentGold, RequiredGold);
VELK_RECORD(ShopExpandBagResponse, UserGeneralItemDataSet);
VELK_RECORD(TradeShopListRequest);
VELK_RECORD(TradeShopListResponse, NextReloadAt, Items, GeneralItemDataSet);
VELK_RECORD(TradeShopTradeRequest, TradeShopItemId, UserGeneralItem);
VELK_RECORD(TradeShopTradeResponse, Item, UserGeneralItemDataSet);
VELK_RECORD(TradeShopTradeLimitBreakMaterialRequest, UserGeneralItems);
VELK_RECORD(TradeShopTradeLimitBreakMaterialResponse, GeneralItems, UserGeneralItemDataSet);

} // namespace Velk
