/*
 * Declares the calls for listing recipes, finding quests for a recipe and crafting from it. The
 * list comes first, as the other two calls need an ItemRecipeId. Crafting also sends the user's
 * items and returns the new item with fresh item data.
 */
#pragma once

#include "data/items/RecipeRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "net/endpoints/Endpoint.h"

// Crafting.

namespace Velk {

struct ItemRecipeListRequest final : Model {};
struct ItemRecipeListResponse final : Model {
    WireArray<Ptr<UserItemRecipeModel>> UserItemRecipes;
    // A list of its own beside the real item data, so entries in it should not be mistaken for
    // items the user owns.
    WireArray<Ptr<DummyUserGeneralItemAdaptDataModel>> DummyUserGeneralItemAdaptDataList;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using ItemRecipeListApi =
    GetApi<"/api/item-recipe/list", ItemRecipeListRequest, ItemRecipeListResponse, ApiFlags::SendsManifest>;

// Goes out as a POST although its reply is just a list of summaries, while the recipe list is a
// GET.
struct ItemRecipeQuestListRequest final : Model {
    std::int64_t ItemRecipeId = 0;
};
struct ItemRecipeQuestListResponse final : Model {
    WireArray<Ptr<ItemRecipeSourceItemQuestSummaryModel>> Summaries;
};
using ItemRecipeQuestListApi = PostApi<"/api/item-recipe/quest-list", ItemRecipeQuestListRequest,
                                       ItemRecipeQuestListResponse, ApiFlags::SendsManifest>;

struct ItemRecipeCreateRequest final : Model {
    std::int64_t ItemRecipeId = 0;
    WireArray<Ptr<UserGeneralItemModel>> UserGeneralItems;
};
// The alias's Reads list names UserItem and UserGeneralItemDataSet but not UserPartyUnits. As
// those names are strings, renaming either field means editing the list as well.
struct ItemRecipeCreateResponse final : Model {
    Ptr<UserGeneralItemModel> UserItem;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using ItemRecipeCreateApi = PostApi<"/api/item-recipe/create", ItemRecipeCreateRequest, ItemRecipeCreateResponse,
                                    ApiFlags::None, Reads<"UserItem", "UserGeneralItemDataSet">>;

} // namespace Velk
