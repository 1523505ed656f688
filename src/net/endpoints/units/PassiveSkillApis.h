/*
 * Defines the calls for drawing passive skills for a mount monster and for training them with
 * characters. A draw goes through a lot request, whose results carry numbers that a later
 * determine request can name; a separate GET fetches lot results again. Training sends a monster,
 * a character, a rarity and a slot, or lets the auto-complete call work from the monster alone,
 * with a preview GET beforehand. Most changes come back as updated user records. Two of the
 * endpoints add a Reads list that names some of their response fields.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/shops/ShopEnums.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/endpoints/Endpoint.h"

// Drawing and training a mount monster's passive skills.

namespace Velk {

struct PassiveSkillGachaInfoRequest final : Model {};
struct PassiveSkillGachaInfoResponse final : Model {
    WireArray<Ptr<PassiveSkillGachaHandleModel>> Handles;
    std::int32_t GachaTicketId = 0;
};
using PassiveSkillGachaInfoApi =
    GetApi<"/api/passive-skill-gacha/info", PassiveSkillGachaInfoRequest, PassiveSkillGachaInfoResponse>;

// Names the gacha handle, the monster, the locked skill indexes and the items in one message. The
// locks are indexes, not skill ids, so they depend on the order of the monster's skills and must
// be built from the same list the user sees.
struct PassiveSkillGachaLotRequest final : Model {
    std::int32_t PassiveSkillGachaHandleId = 0;
    WireString UserMountMonsterId;
    WireArray<std::int32_t> LockPassiveSkillIndexList;
    WireArray<Ptr<UserGeneralItemModel>> UserGeneralItems;
    // CurrentCount and RequiredCount are adjacent fields of the same type, so positional
    // initialization can swap them without an error.
    std::int32_t CurrentCount = 0;
    std::int32_t RequiredCount = 0;
};
// The Reads list below names three of these seven fields, and it does so by string. Renaming a
// member therefore means changing the string too, since a rename tool working on symbols would
// miss it.
struct PassiveSkillGachaLotResponse final : Model {
    WireArray<Ptr<PassiveSkillGachaResultModel>> PassiveSkillGachaResults;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    Ptr<UserMountMonsterModel> UserMountMonster;
    WireArray<Ptr<PassiveSkillStatusModel>> InactivePassiveSkills;
    // Stays 0 until set, so test IsDetermined for the state of the draw instead of reading it from
    // this number.
    std::int32_t OriginalPassiveSkillGachaResultNo = 0;
    bool IsDetermined = false;
    WireArray<Ptr<PassiveSkillGachaHandleModel>> PassiveSkillGachaHandles;
};
using PassiveSkillGachaLotApi =
    PostApi<"/api/passive-skill-gacha/lot", PassiveSkillGachaLotRequest, PassiveSkillGachaLotResponse, ApiFlags::None,
            Reads<"PassiveSkillGachaResults", "UserGeneralItemDataSet", "UserMountMonster">>;

// Needs no input, so the monster concerned is learned from UserMountMonsterId in the response.
struct PassiveSkillGachaLotResultRequest final : Model {};
// Repeats the result array and original result number of the lot response and adds the cost, but
// holds the monster's id instead of its record, so a caller must look the monster up.
struct PassiveSkillGachaLotResultResponse final : Model {
    WireString UserMountMonsterId;
    WireArray<Ptr<PassiveSkillGachaResultModel>> PassiveSkillGachaResults;
    std::int32_t OriginalPassiveSkillGachaResultNo = 0;
    // Cost is an amount in the unit that CostType names, so the two must be read together. The
    // empty braces start the type at its zero value.
    GachaCostType CostType{};
    std::int32_t Cost = 0;
};
using PassiveSkillGachaLotResultApi = GetApi<"/api/passive-skill-gacha/lot-result", PassiveSkillGachaLotResultRequest,
                                             PassiveSkillGachaLotResultResponse>;

// Picks a result by number, not by its position in the PassiveSkillGachaResults array.
struct PassiveSkillGachaDetermineRequest final : Model {
    std::int32_t PassiveSkillGachaResultNo = 0;
};
// Returns one result instead of the array of the lot response, together with the updated monster
// and its inactive skills.
struct PassiveSkillGachaDetermineResponse final : Model {
    Ptr<PassiveSkillGachaResultModel> PassiveSkillGachaResult;
    Ptr<UserMountMonsterModel> UserMountMonster;
    WireArray<Ptr<PassiveSkillStatusModel>> InactivePassiveSkills;
};
using PassiveSkillGachaDetermineApi = PostApi<"/api/passive-skill-gacha/determine", PassiveSkillGachaDetermineRequest,
                                              PassiveSkillGachaDetermineResponse>;

struct PassiveSkillGachaTargetPassiveSkillDetailRequest final : Model {};
struct PassiveSkillGachaTargetPassiveSkillDetailResponse final : Model {
    WireArray<Ptr<UserMountMonsterPassiveSkillDetailModel>> UserMountMonsterPassiveSkillDetails;
};
using PassiveSkillGachaTargetPassiveSkillDetailApi =
    GetApi<"/api/passive-skill-gacha/target-passive-skill-detail", PassiveSkillGachaTargetPassiveSkillDetailRequest,
           PassiveSkillGachaTargetPassiveSkillDetailResponse>;

struct PassiveSkillTrainingTrainRequest final : Model {
    WireString UserMountMonsterId;
    WireString UserCharacterId;
    // Qualified with Velk:: because the member hides the enum of the same name inside the struct.
    Velk::Rarity Rarity{};
    std::int32_t SlotNo = 0;
};
// The Reads list names the monster, the training record and the attributes, but not
// PassiveSkillId. Its strings have to follow if one of those members is renamed.
struct PassiveSkillTrainingTrainResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
    Ptr<UserPassiveSkillTrainingModel> UserPassiveSkillTraining;
    std::int32_t PassiveSkillId = 0;
    Ptr<UserAttributeModel> UserAttribute;
};
using PassiveSkillTrainingTrainApi =
    PostApi<"/api/passive-skill-training/train", PassiveSkillTrainingTrainRequest, PassiveSkillTrainingTrainResponse,
            ApiFlags::None, Reads<"UserMountMonster", "UserPassiveSkillTraining", "UserAttribute">>;

// Addresses the character, not a monster, since the returned training record is what changes. The
// gold held and the gold needed are both 32-bit values and must go into the right fields.
struct PassiveSkillTrainingReduceCoolTimeRequest final : Model {
    WireString UserCharacterId;
    std::int32_t CurrentGoldCount = 0;
    std::int32_t RequiredGoldCount = 0;
};
struct PassiveSkillTrainingReduceCoolTimeResponse final : Model {
    Ptr<UserPassiveSkillTrainingModel> UserPassiveSkillTraining;
    Ptr<CurrentGoldModel> CurrentGold;
};
using PassiveSkillTrainingReduceCoolTimeApi =
    PostApi<"/api/passive-skill-training/reduce-cool-time", PassiveSkillTrainingReduceCoolTimeRequest,
            PassiveSkillTrainingReduceCoolTimeResponse>;

// Takes the same monster id as the auto-complete request but no money value, and as a GET it is
// meant for looking, not for changing anything.
struct PassiveSkillTrainingAutoCompletePreviewRequest final : Model {
    WireString UserMountMonsterId;
};
// Lists the characters involved, while the auto-complete response lists skill ids, so the two
// answers are not matched by type.
struct PassiveSkillTrainingAutoCompletePreviewResponse final : Model {
    WireArray<Ptr<PassiveSkillTrainingCharacterModel>> PassiveSkillTrainingCharacters;
};
using PassiveSkillTrainingAutoCompletePreviewApi =
    GetApi<"/api/passive-skill-training/auto-complete-preview", PassiveSkillTrainingAutoCompletePreviewRequest,
           PassiveSkillTrainingAutoCompletePreviewResponse>;

// CurrentMoney starts at 0 and has to be filled in by the caller; the preview response has no
// field to take it from.
struct PassiveSkillTrainingAutoCompleteRequest final : Model {
    WireString UserMountMonsterId;
    std::int32_t CurrentMoney = 0;
};
struct PassiveSkillTrainingAutoCompleteResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
    // Can hold several ids from one call, so readers should handle any length, including an empty
    // array.
    WireArray<std::int32_t> PassiveSkillIds;
    Ptr<UserAttributeModel> UserAttribute;
};
using PassiveSkillTrainingAutoCompleteApi =
    PostApi<"/api/passive-skill-training/auto-complete", PassiveSkillTrainingAutoCompleteRequest,
            PassiveSkillTrainingAutoCompleteResponse>;

} // namespace Velk
