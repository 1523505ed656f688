/*
 * Declares the world map's quest calls and the calls made while the player roams a field. The
 * responses for the whole map and for a single quest both implement IFreeWalkQuestTopParam, so the
 * world map can read either without knowing which call was made. The first passes its fields
 * straight through, while the second wraps its group and quest in lists. The field calls from
 * obtain-rewards on send a list of Interactions, and their responses carry a
 * UserGeneralItemDataSet.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/stages/ChallengeRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "engine/core/time/DateTime.h"
#include "net/endpoints/Endpoint.h"

// The world map's quests, and what the player reports while roaming a field.

namespace Velk {

/// What the world map reads, whether it was opened for all fields or for one quest.
struct IFreeWalkQuestTopParam {
    // Virtual, so that deleting a response through this interface also destroys the fields of the
    // record.
    virtual ~IFreeWalkQuestTopParam() = default;
    // This and the other lists are returned by reference and belong to the response, so the reader
    // has to keep the response alive while using them.
    virtual const WireArray<Ptr<FreeWalkQuestGroupModel>>& QuestGroupModels() const = 0;
    virtual const WireArray<Ptr<FreeWalkQuestModel>>& AutoTransitionQuestList() const = 0;
    // Despite its name this gives a map group id: one implementation returns
    // AutoTransitionMapGroupId, the other the MapGroupId of its group.
    virtual std::int32_t AutoTransitionQuestGroupId() const = 0;
    virtual const WireArray<Ptr<FreeWalkQuestBoostTimeModel>>& QuestBoostModels() const = 0;
};

struct FreeWalkQuestTopRequest final : Model {};
// The methods return the fields themselves, so a change to a field shows at the next call.
// FreeWalkQuestInfoResponse differs in this for its group and quest.
struct FreeWalkQuestTopResponse final : Model, IFreeWalkQuestTopParam {
    WireArray<Ptr<FreeWalkQuestGroupModel>> FreeWalkQuestGroups;
    WireArray<Ptr<FreeWalkQuestBoostTimeModel>> FreeWalkQuestBoostTimes;
    // Stays 0 until it is set, and is handed on without a test, so a reader has to be ready for 0.
    std::int32_t AutoTransitionMapGroupId = 0;
    WireArray<Ptr<FreeWalkQuestModel>> AutoTransitionFreeWalkQuests;
    Ptr<GeneralItemDataSetModel> ObtainableItemDataSet;

    const WireArray<Ptr<FreeWalkQuestGroupModel>>& QuestGroupModels() const override { return FreeWalkQuestGroups; }
    const WireArray<Ptr<FreeWalkQuestModel>>& AutoTransitionQuestList() const override {
        return AutoTransitionFreeWalkQuests;
    }
    std::int32_t AutoTransitionQuestGroupId() const override { return AutoTransitionMapGroupId; }
    const WireArray<Ptr<FreeWalkQuestBoostTimeModel>>& QuestBoostModels() const override {
        return FreeWalkQuestBoostTimes;
    }
};
using FreeWalkQuestTopApi =
    PostApi<"/api/free-walk-quest/top", FreeWalkQuestTopRequest, FreeWalkQuestTopResponse, ApiFlags::SendsManifest>;

struct FreeWalkQuestInfoRequest final : Model {
    std::int32_t QuestId = 0;
};
// Presents one quest as if it were a whole map. With a group whose MapGroupId is 7,
// QuestGroupModels gives a list of that one group, AutoTransitionQuestList a list of the one
// quest, and AutoTransitionQuestGroupId gives 7.
struct FreeWalkQuestInfoResponse final : Model, IFreeWalkQuestTopParam {
    // May be null, which QuestGroupModels and AutoTransitionQuestGroupId treat differently: the
    // first returns a list with a null entry, the second throws. Test the group before asking for
    // its id.
    Ptr<FreeWalkQuestGroupModel> FreeWalkQuestGroup;
    Ptr<FreeWalkQuestModel> FreeWalkQuest;
    WireArray<Ptr<FreeWalkQuestBoostTimeModel>> FreeWalkQuestBoostTimes;
    Ptr<GeneralItemDataSetModel> ObtainableItemDataSet;

    /// Lists of one element, null if the field is absent. Each is built at its first use, and outlasts Reset.
    const WireArray<Ptr<FreeWalkQuestGroupModel>>& QuestGroupModels() const override;
    const WireArray<Ptr<FreeWalkQuestModel>>& AutoTransitionQuestList() const override;
    /// Throws when the group is absent.
    std::int32_t AutoTransitionQuestGroupId() const override { return FreeWalkQuestGroup->MapGroupId; }
    // The boost times already arrive as a list, so they need no cache and are returned as they
    // are.
    const WireArray<Ptr<FreeWalkQuestBoostTimeModel>>& QuestBoostModels() const override {
        return FreeWalkQuestBoostTimes;
    }

private:
    // Mutable because the const getters fill these lists on their first call. That call writes to
    // the response, so two threads must not make it on the same object at once.
    mutable WireArray<Ptr<FreeWalkQuestGroupModel>> m_QuestGroupModels;
    mutable WireArray<Ptr<FreeWalkQuestModel>> m_CachedAutoTransitionQuestList;
};
using FreeWalkQuestInfoApi =
    PostApi<"/api/free-walk-quest/info", FreeWalkQuestInfoRequest, FreeWalkQuestInfoResponse, ApiFlags::SendsManifest>;

struct FreeWalkQuestListRequest final : Model {
    // Selects by map group, where FreeWalkQuestInfoRequest and FreeWalkQuestOpenRequest take the
    // id of one quest. Both are 32-bit integers, so the compiler does not notice if they are
    // swapped.
    std::int32_t MapGroupId = 0;
};
struct FreeWalkQuestListResponse final : Model {
    WireArray<Ptr<FreeWalkQuestModel>> FreeWalkQuests;
    Ptr<GeneralItemDataSetModel> ObtainableItemDataSet;
};
using FreeWalkQuestListApi =
    PostApi<"/api/free-walk-quest/list", FreeWalkQuestListRequest, FreeWalkQuestListResponse, ApiFlags::SendsManifest>;

struct FreeWalkQuestOpenRequest final : Model {
    std::int32_t QuestId = 0;
    // The caller supplies this beside the quest id. The record does not look it up, and it stays 0
    // if it is not set.
    std::int32_t RequiredFreeWalkPoint = 0;
};
struct FreeWalkQuestOpenResponse final : Model {
    // Named as a string in the Reads list of the alias, so a rename has to be made there as well.
    Ptr<UserAttributeModel> UserAttribute;
};
using FreeWalkQuestOpenApi = PostApi<"/api/free-walk-quest/open", FreeWalkQuestOpenRequest, FreeWalkQuestOpenResponse,
                                     ApiFlags::None, Reads<"UserAttribute">>;

struct FreeWalkQuestAcceptNpcQuestRequest final : Model {
    // The gimmick ids in these records are unsigned and have 64 bits, unlike the 32-bit quest ids.
    // Keep that width wherever they are stored or passed on.
    std::uint64_t NpcGimmickId = 0;
};
// Brings no data back, so a caller that needs the accepted quest has to get it through another
// call.
struct FreeWalkQuestAcceptNpcQuestResponse final : Model {};
using FreeWalkQuestAcceptNpcQuestApi = PostApi<"/api/free-walk-quest/accept-npc-quest",
                                               FreeWalkQuestAcceptNpcQuestRequest, FreeWalkQuestAcceptNpcQuestResponse>;

struct FreeWalkQuestOpenRuinQuestRequest final : Model {
    std::uint64_t RuinGimmickId = 0;
};
struct FreeWalkQuestOpenRuinQuestResponse final : Model {};
using FreeWalkQuestOpenRuinQuestApi = PostApi<"/api/free-walk-quest/open-ruin-quest", FreeWalkQuestOpenRuinQuestRequest,
                                              FreeWalkQuestOpenRuinQuestResponse>;

struct FreeWalkQuestStartBoostRequest final : Model {};
struct FreeWalkQuestStartBoostResponse final : Model {
    // A point in time and not a duration, so the time left is its difference from the current
    // time.
    DateTime BoostExpireAt;
};
using FreeWalkQuestStartBoostApi =
    PostApi<"/api/free-walk-quest/start-boost", FreeWalkQuestStartBoostRequest, FreeWalkQuestStartBoostResponse>;

struct FreeWalkQuestObtainRewardsRequest final : Model {
    // The same list is part of the pairing, repop and field bonus requests below. Here it is the
    // whole content of the request.
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
};
struct FreeWalkQuestObtainRewardsResponse final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FreeWalkQuestObtainRewardsApi = PostApi<"/api/free-walk-quest/obtain-rewards", FreeWalkQuestObtainRewardsRequest,
                                              FreeWalkQuestObtainRewardsResponse>;

struct FreeWalkQuestPairingRequest final : Model {
    std::int32_t PairingMapEnemyId = 0;
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
};
struct FreeWalkQuestPairingResponse final : Model {
    // A string, while the request names the enemy on the map by a 32-bit number. The two ids are
    // of different kinds, so neither can be used to look up the other directly.
    WireString UserMountMonsterId;
    bool IsNew = false;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FreeWalkQuestPairingApi =
    PostApi<"/api/free-walk-quest/pairing", FreeWalkQuestPairingRequest, FreeWalkQuestPairingResponse>;

struct FreeWalkQuestRepopEnemyGroupsRequest final : Model {
    // Takes several groups in one call, where the treasure gimmick request below takes a single
    // id.
    WireArray<std::int32_t> RepopEnemyGroupNos;
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
};
struct FreeWalkQuestRepopEnemyGroupsResponse final : Model {
    // Nothing here promises the order of RepopEnemyGroupNos, so match the groups by their content
    // and not by position.
    WireArray<Ptr<MapEnemyGroupModel>> MapEnemyGroups;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FreeWalkQuestRepopEnemyGroupsApi =
    PostApi<"/api/free-walk-quest/repop-enemy-groups", FreeWalkQuestRepopEnemyGroupsRequest,
            FreeWalkQuestRepopEnemyGroupsResponse>;

struct FreeWalkQuestRepopRandomTreasureGimmickRequest final : Model {
    std::uint64_t RepopGimmickId = 0;
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
};
struct FreeWalkQuestRepopRandomTreasureGimmickResponse final : Model {
    // Of the responses to calls that send Interactions, this is the one with a separate Rewards
    // list. The others carry item data just in UserGeneralItemDataSet.
    WireArray<Ptr<GeneralItemModel>> Rewards;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FreeWalkQuestRepopRandomTreasureGimmickApi =
    PostApi<"/api/free-walk-quest/repop-random-treasure-gimmick", FreeWalkQuestRepopRandomTreasureGimmickRequest,
            FreeWalkQuestRepopRandomTreasureGimmickResponse>;

struct FreeWalkQuestNextFieldBonusChallengeRequest final : Model {
    // Signed, unlike the gimmick ids, though it has the same 64 bits.
    std::int64_t FieldBonusChallengeId = 0;
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
};
struct FreeWalkQuestNextFieldBonusChallengeResponse final : Model {
    // A pointer that may be null, so test it before reading the next challenge from it.
    Ptr<FieldBonusChallengeContainerModel> FieldBonusChallengeContainer;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using FreeWalkQuestNextFieldBonusChallengeApi =
    PostApi<"/api/free-walk-quest/next-field-bonus-challenge", FreeWalkQuestNextFieldBonusChallengeRequest,
            FreeWalkQuestNextFieldBonusChallengeResponse>;

} // namespace Velk
