/*
 * Declares the POST calls for entering a map, reporting gimmicks and turning on a dungeon's boss
 * drop bonus. The three gimmick requests have the same single field but are separate types, each
 * bound to its own path. Entering a map returns the largest response, with the data for generating
 * the map, its enemies, drops and dialogs together, and is the one call here that sets
 * SendsManifest.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/TicketRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "net/endpoints/Endpoint.h"

// Entering a map, its gimmicks and the boss drop bonus of a dungeon.

namespace Velk {

struct GimmickCompleteNpcTalkRequest final : Model {
    std::uint64_t GimmickId = 0;
};
// Empty, like the response for finding a shrine. Opening a treasure box is the one gimmick call
// here that returns data.
struct GimmickCompleteNpcTalkResponse final : Model {};
using GimmickCompleteNpcTalkApi =
    PostApi<"/api/gimmick/complete-npc-talk", GimmickCompleteNpcTalkRequest, GimmickCompleteNpcTalkResponse>;

struct GimmickFindShrineRequest final : Model {
    std::uint64_t GimmickId = 0;
};
struct GimmickFindShrineResponse final : Model {};
using GimmickFindShrineApi = PostApi<"/api/gimmick/find-shrine", GimmickFindShrineRequest, GimmickFindShrineResponse>;

struct GimmickOpenTreasureBoxRequest final : Model {
    std::uint64_t GimmickId = 0;
};
struct GimmickOpenTreasureBoxResponse final : Model {
    WireArray<Ptr<GeneralItemModel>> Rewards;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using GimmickOpenTreasureBoxApi =
    PostApi<"/api/gimmick/open-treasure-box", GimmickOpenTreasureBoxRequest, GimmickOpenTreasureBoxResponse>;

struct MapEnterRequest final : Model {
    // Unsigned with 64 bits, while WarpId is signed with 32, so the two need variables of
    // different types.
    std::uint64_t MapId = 0;
    std::int32_t WarpId = 0;
};
struct MapEnterResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<MapGenerateInfoModel> MapGenerateInfo;
    Ptr<EnemyDataSetModel> EnemyDataSet;
    // Has the same element type as the groups in FreeWalkQuestRepopEnemyGroupsResponse, so code
    // that takes the groups on entry can also take those that reappear later.
    WireArray<Ptr<MapEnemyGroupModel>> MapEnemyGroups;
    Ptr<GeneralItemDataSetModel> DropItemDataSet;
    WireArray<Ptr<CharacterDialogModel>> CharacterDialogs;
    // Stays false unless it is set, so by default the map's name is not shown.
    bool ShouldShowMapName = false;
};
using MapEnterApi = PostApi<"/api/map/enter", MapEnterRequest, MapEnterResponse, ApiFlags::SendsManifest>;

struct DungeonEnableBossDropBonusRequest final : Model {
    WireString UserUtilityTicketId;
    // Neither count is worked out from the other, so the caller sets both. Being of the same type,
    // they can be swapped without an error from the compiler.
    std::int32_t ConsumedCount = 0;
    std::int32_t CurrentCount = 0;
};
struct DungeonEnableBossDropBonusResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    // Comes back as a model, while the request names the ticket by its string id. It may be null,
    // so test it before use.
    Ptr<UserUtilityTicketModel> UserUtilityTicket;
};
using DungeonEnableBossDropBonusApi = PostApi<"/api/dungeon/enable-boss-drop-bonus", DungeonEnableBossDropBonusRequest,
                                              DungeonEnableBossDropBonusResponse>;

} // namespace Velk
