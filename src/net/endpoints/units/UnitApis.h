/*
 * Gives the request and response bodies of four POST endpoints, one for upgrading a character and
 * three for companion monsters. Each request struct is tied to its response and its path by a
 * PostApi alias. The upgrade and limit-break aliases also list names for Reads, and these are
 * spelled like fields of the response, so keep the two in step when renaming a field.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "net/endpoints/Endpoint.h"

// Upgrading characters, and keeping companion monsters.

namespace Velk {

struct CharacterUpgradeRequest final : Model {
    WireString UserCharacterId;
    std::int32_t ConsumedCharacterExp = 0;
    std::int32_t CurrentStoredExp = 0;
};
struct CharacterUpgradeResponse final : Model {
    Ptr<UserCharacterModel> UserCharacter;
    Ptr<UserAttributeModel> UserAttribute;
};
using CharacterUpgradeApi = PostApi<"/api/character/upgrade", CharacterUpgradeRequest, CharacterUpgradeResponse,
                                    ApiFlags::None, Reads<"UserCharacter", "UserAttribute">>;

struct OptionMonsterFavoriteRequest final : Model {
    WireString UserOptionMonsterId;
};
struct OptionMonsterFavoriteResponse final : Model {
    Ptr<UserOptionMonsterModel> UserOptionMonster;
};
using OptionMonsterFavoriteApi =
    PostApi<"/api/option-monster/favorite", OptionMonsterFavoriteRequest, OptionMonsterFavoriteResponse>;

struct OptionMonsterChangeNameRequest final : Model {
    WireString UserOptionMonsterId;
    WireString Name;
};
struct OptionMonsterChangeNameResponse final : Model {
    Ptr<UserOptionMonsterModel> UserOptionMonster;
};
using OptionMonsterChangeNameApi =
    PostApi<"/api/option-monster/change-name", OptionMonsterChangeNameRequest, OptionMonsterChangeNameResponse>;

struct OptionMonsterLimitBreakRequest final : Model {
    WireString UserOptionMonsterId;
    WireArray<WireString> ConsumedUserOptionMonsterIds;
    std::int32_t ConsumedMoney = 0;
    std::int32_t CurrentLimitBreakStep = 0;
};
// The monsters named by id in the request come back as records in ConsumedUserOptionMonsters, a
// field that the Reads list below leaves out, as it does CurrentPartyActionDataSet.
struct OptionMonsterLimitBreakResponse final : Model {
    Ptr<UserOptionMonsterModel> UserOptionMonster;
    WireArray<Ptr<UserOptionMonsterModel>> ConsumedUserOptionMonsters;
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<CurrentPartyActionDataSetModel> CurrentPartyActionDataSet;
};
using OptionMonsterLimitBreakApi =
    PostApi<"/api/option-monster/limit-break", OptionMonsterLimitBreakRequest, OptionMonsterLimitBreakResponse,
            ApiFlags::None, Reads<"UserOptionMonster", "UserAttribute">>;

} // namespace Velk
