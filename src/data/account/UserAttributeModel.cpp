/*
 * Registers the user's profile and gold balance, both keyed by user id, and resolves the profile's
 * main character. The profile holds only that character's id, and the registry supplies the
 * record.
 */
#include "data/account/UserAttributeModel.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/UserCharacterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/social/EmblemRecords.h"

namespace Velk {

VELK_RECORD(UserAttributeModel, UserId, UserAttributeId, PersonalCode, Name, Message, Gender, MainUserCharacterId,
            Money, MaxWeaponNum, MaxAccessoryNum, MaxMountMonsterNum, MaxOptionMonsterNum, CharacterExp, FreeWalkPoint,
            MountMonsterDeckNo, CurrentPartyNo, UserProgressContents, MapType, MapId, DungeonId, BossDropBonusExpireAt,
            WasBossDropBonusEnableAsLastDungeonEnter, CharacterThumbnail, Emblem, PrivacySettings, CanTrackAd)
    .Key("UserId");
VELK_RECORD(CurrentGoldModel, UserId, Gold, PaidGold, FreeGold).Key("UserId");

// Looks the id up on each call, so the result follows changes to the id and to the registry.
Ptr<UserCharacterModel> UserAttributeModel::MainUserCharacter() const {
    return Database::I().UserCharacters().FindByKey(MainUserCharacterId);
}

} // namespace Velk
