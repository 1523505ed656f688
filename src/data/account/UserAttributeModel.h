/*
 * Declares the user's profile, which gathers identity, capacities, progress and last known place
 * in one record, and a separate record for gold. The main character is kept as an id and fetched
 * through a method, while the thumbnail and emblem are held directly.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/maps/MapEnums.h"
#include "data/record/Model.h"
#include "data/social/SocialEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A player's profile and state.
struct UserAttributeModel final : Model {
    static constexpr int32_t MAX_HATCHING_POINT = 10000;

    WireString UserId;
    WireString UserAttributeId;
    /// What other players search for.
    WireString PersonalCode;
    WireString Name;
    WireString Message;
    Velk::Gender Gender{};
    // Key into the registry's user characters, resolved by MainUserCharacter().
    WireString MainUserCharacterId;
    int32_t Money = 0;
    int32_t MaxWeaponNum = 0;
    int32_t MaxAccessoryNum = 0;
    int32_t MaxMountMonsterNum = 0;
    int32_t MaxOptionMonsterNum = 0;
    /// Held to be spent on upgrades.
    int32_t CharacterExp = 0;
    int32_t FreeWalkPoint = 0;
    int32_t MountMonsterDeckNo = 0;
    int32_t CurrentPartyNo = 0;
    WireArray<UserProgressContent> UserProgressContents;
    Velk::MapType MapType{};
    // Unsigned and 64 bits wide, unlike DungeonId, so it must not be narrowed to int32_t.
    uint64_t MapId = 0;
    int32_t DungeonId = 0;
    DateTime BossDropBonusExpireAt;
    bool WasBossDropBonusEnableAsLastDungeonEnter = false;
    Ptr<CharacterThumbnailModel> CharacterThumbnail;
    Ptr<EmblemModel> Emblem;
    FriendPrivacySettings PrivacySettings{};
    bool CanTrackAd = false;

    Ptr<UserCharacterModel> MainUserCharacter() const;
};

/// A user's premium currency.
struct CurrentGoldModel final : Model {
    WireString UserId;
    /// Paid and free together.
    int32_t Gold = 0;
    // Gold is a field of its own and is not summed here: 300 paid and 50 free belong with a Gold
    // of 350.
    int32_t PaidGold = 0;
    int32_t FreeGold = 0;
};

} // namespace Velk
