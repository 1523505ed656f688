/*
 * Declares the calls that hatch eggs, rename or favourite a mount monster, report an encounter and
 * fetch a family tree. Two kinds of id run through them: a string id for a monster a user owns and
 * a 64-bit number in the encounter call. The calls that change an owned monster return its whole
 * model, so a caller can replace its copy instead of patching single fields.
 */
#pragma once

#include "data/breeding/BreedingRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "net/endpoints/Endpoint.h"

// Hatching, naming and tracing mount monsters.

namespace Velk {

struct MountMonsterTopRequest final : Model {};
struct MountMonsterTopResponse final : Model {
    std::int32_t LeftFriendBreedingDailyCount = 0;
};
using MountMonsterTopApi = GetApi<"/api/mount-monster/top", MountMonsterTopRequest, MountMonsterTopResponse>;

// Has no fields, so a caller cannot choose which egg to hatch, or how many.
struct MountMonsterHatchEggRequest final : Model {};
struct MountMonsterHatchEggResponse final : Model {
    // An array, because one call can report several births, while a completed friend breeding
    // returns a single result of the same model.
    WireArray<Ptr<MountMonsterBornResultModel>> Results;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using MountMonsterHatchEggApi =
    PostApi<"/api/mount-monster/hatch-egg", MountMonsterHatchEggRequest, MountMonsterHatchEggResponse, ApiFlags::None,
            Reads<"Results", "UserGeneralItemDataSet">>;

struct MountMonsterChangeNameRequest final : Model {
    WireString UserMountMonsterId;
    WireString Name;
};
struct MountMonsterChangeNameResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
};
using MountMonsterChangeNameApi =
    PostApi<"/api/mount-monster/change-name", MountMonsterChangeNameRequest, MountMonsterChangeNameResponse>;

// Holds no wanted on or off value, just the monster. The resulting state has to be read from the
// monster in the reply.
struct MountMonsterFavoriteRequest final : Model {
    WireString UserMountMonsterId;
};
struct MountMonsterFavoriteResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
};
using MountMonsterFavoriteApi =
    PostApi<"/api/mount-monster/favorite", MountMonsterFavoriteRequest, MountMonsterFavoriteResponse>;

struct MountMonsterEncounterRequest final : Model {
    // A number, so the string id of an owned monster does not fit here.
    std::int64_t MountMonsterId = 0;
};
struct MountMonsterEncounterResponse final : Model {};
using MountMonsterEncounterApi =
    PostApi<"/api/mount-monster/encounter", MountMonsterEncounterRequest, MountMonsterEncounterResponse>;

// Takes a user id beside the monster id, which the calls for renaming and favouriting do not need.
struct MountMonsterFamilyTreeRequest final : Model {
    WireString UserId;
    WireString UserMountMonsterId;
};
struct MountMonsterFamilyTreeResponse final : Model {
    // The nodes come as a flat array; the links between them have to be taken from the node model.
    WireArray<Ptr<MountMonsterFamilyTreeNodeModel>> Nodes;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using MountMonsterFamilyTreeApi =
    GetApi<"/api/mount-monster/family-tree", MountMonsterFamilyTreeRequest, MountMonsterFamilyTreeResponse>;

} // namespace Velk
