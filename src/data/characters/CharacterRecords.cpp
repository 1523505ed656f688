/*
 * Registers the character master records and resolves the ids they hold into other records. The
 * accessors ask the Database registry on each call and keep nothing in the record, so the table
 * concerned has to be filled before they are used. A dialog leads to its two speakers, and each
 * speaker to a profile and a default weapon.
 */
#include "data/characters/CharacterRecords.h"

#include "data/equipment/WeaponRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(CharacterModel, CharacterId, Name, AnotherName, MkName, CharacterProfileId, ModelId, SequenceId,
            MotionListAssetName, IconId, DefaultWeaponId, IsPlayable)
    .Key("CharacterId");
VELK_RECORD(CharacterProfileModel, CharacterProfileId, Name, Gender, BodyShape, Voice, Personality, VelkName)
    .Key("CharacterProfileId")
    .WireOnly("VelkName");
VELK_RECORD(CharacterDialogModel, CharacterDialogId, MapId, CharacterId1, Quote1, FaceIconType1, CharacterId2, Quote2,
            FaceIconType2)
    .Key("CharacterDialogId");
VELK_RECORD(CharacterTipModel, Text, MotionId, MotionIds, FaceType, VoiceId, Priority, ShowOnlyOnce);
VELK_RECORD(CharacterThumbnailModel, CharacterIconId, Rarity, MountType, ElementalType);
// The character and the profile are nested records here, so reading them needs no registry lookup.
VELK_RECORD(PickMainCharacterModel, Gender, Character, CharacterProfile);

Ptr<CharacterProfileModel> CharacterModel::CharacterProfile() const {
    return Database::I().CharacterProfiles().FindByKey(CharacterProfileId);
}

Ptr<WeaponModel> CharacterModel::Weapon() const {
    return Database::I().Weapons().FindByKey(DefaultWeaponId);
}

// The caller gets its own string, which does not depend on the record's lifetime.
std::string CharacterModel::GetPrefixName() const {
    return AnotherName;
}

Ptr<CharacterModel> CharacterDialogModel::Character1() const {
    return Database::I().Characters().FindByKey(CharacterId1);
}

Ptr<CharacterModel> CharacterDialogModel::Character2() const {
    return Database::I().Characters().FindByKey(CharacterId2);
}

} // namespace Velk
