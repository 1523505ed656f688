/*
 * Names the structs of the crafting calls to VELK_RECORD. UserItem in the last line is a single
 * crafted item, not a list.
 */
#include "net/endpoints/items/ItemRecipeApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(ItemRecipeListRequest);
VELK_RECORD(ItemRecipeListResponse, UserItemRecipes, DummyUserGeneralItemAdaptDataList, UserGeneralItemDataSet);
VELK_RECORD(ItemRecipeQuestListRequest, ItemRecipeId);
VELK_RECORD(ItemRecipeQuestListResponse, Summaries);
VELK_RECORD(ItemRecipeCreateRequest, ItemRecipeId, UserGeneralItems);
VELK_RECORD(ItemRecipeCreateResponse, UserItem, UserPartyUnits, UserGeneralItemDataSet);

} // namespace Velk
