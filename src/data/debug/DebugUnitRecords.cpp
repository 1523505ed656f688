/*
 * Registers the character, monster and farm structs, then defines the methods that turn their
 * stored ids into other rows. Each resolver asks the shared Database for a table and calls
 * FindByKey with one field, so the tables have to be filled before a call can find anything. The
 * row doesn't keep the result: a repeated call repeats the lookup with the id's current value.
 * Characters and profiles come from the debug tables, while monsters, hates and skills come from
 * the regular ones.
 */
#include "data/debug/DebugUnitRecords.h"

#include "data/battle/BattleRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordValues.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

VELK_RECORD(DebugCharacterModel, CharacterId, Name, MkName, CharacterProfileId, ModelId, SequenceId, IconId,
            DefaultWeaponId, IsPlayable)
    .Key("CharacterId");
VELK_RECORD(DebugCharacterProfileModel, CharacterProfileId, Name, Gender, BodyShape, Voice, Personality)
    .Key("CharacterProfileId");
VELK_RECORD(DebugFarmBuildingModel, FarmBuildingId, Name, Description, PrefabName).Key("FarmBuildingId");
VELK_RECORD(DebugFarmDetailModel, FarmDetailId, FarmId, WeatherName, MapId).Key("FarmDetailId");
VELK_RECORD(DebugFarmModel, FarmId, Name, ShortName, Description, No).Key("FarmId");
VELK_RECORD(DebugMonsterModel, MonsterId, Name, OriginalMonsterId, Species, VoiceCategory, ModelId, MotionId,
            SequenceId, BlowRate, Category)
    .Key("MonsterId");
// MountMonsterDesignGroupId is the key and GroupId is plain data, so several rows can share a
// GroupId.
VELK_RECORD(DebugMountMonsterDesignGroupModel, MountMonsterDesignGroupId, GroupId, TextureName, Colors, MinTilingX,
            MaxTilingX, MinTilingY, MaxTilingY, MinOffsetX, MaxOffsetX, MinOffsetY, MaxOffsetY, MinRotate, MaxRotate,
            MinPower, MaxPower)
    .Key("MountMonsterDesignGroupId");
VELK_RECORD(DebugMountMonsterEggModel, MountMonsterEggId, Name, Rarity, IconId).Key("MountMonsterEggId");
VELK_RECORD(DebugMountMonsterModel, MountMonsterId, Name, Description, MonsterId, Rarity, MountType, Grade, SequenceId,
            LongTapSkillId, PlayerSkill1Id, DefaultPlayerSkill1Level, PlayerSkill2Id, DefaultPlayerSkill2Level,
            PlayerSkill3Id, DefaultPlayerSkill3Level, BaseHp, BaseAttack, BasePhysicalDefense, BaseMagicalDefense,
            ElementalType, BaseElementalPoint, BaseProvidableExp, HateId, DesignGroupId)
    .Key("MountMonsterId");
VELK_RECORD(DebugOptionMonsterModel, OptionMonsterId, Name, Description, MonsterId, Rarity, Radius, ScaleFactor,
            BaseAttack, ElementalType, BaseElementalPoint, Role, HateId, OptionMonsterAiId, OptionMonsterSkillId)
    .Key("OptionMonsterId");
VELK_RECORD(DebugPartyPresetModel, PartyPresetId, Name, UnitPresetId1, UnitPresetId2, UnitPresetId3)
    .Key("PartyPresetId");
VELK_RECORD(DebugPictureBookCharacterModel, PictureBookCharacterId, CharacterId, Personality, Race, Like, Dislike,
            Description)
    .Key("PictureBookCharacterId");
// PlayableCharacterId is the key, not CharacterId, so several playable rows can point to one
// character.
VELK_RECORD(DebugPlayableCharacterModel, PlayableCharacterId, CharacterId, Rarity, MountType, HateId, ExtremeSkillId,
            PlayerSkill1Id, DefaultPlayerSkill1Level, PlayerSkill2Id, DefaultPlayerSkill2Level, PlayerSkill3Id,
            DefaultPlayerSkill3Level, MinHp, MidHp, MaxHp, MinSp, MidSp, MaxSp, MinAttack, MidAttack, MaxAttack,
            MinPhysicalDefense, MidPhysicalDefense, MaxPhysicalDefense, MinMagicalDefense, MidMagicalDefense,
            MaxMagicalDefense, ElementalType, MinElementalPoint, MidElementalPoint, MaxElementalPoint,
            GachaResultFaceType, GachaResultQuote, HasSpecialGachaResultPerformance)
    .Key("PlayableCharacterId");

// Searches by CharacterProfileId, not CharacterId. Both are int32_t, so the compiler would not
// notice a swap.
Ptr<DebugCharacterProfileModel> DebugCharacterModel::DebugCharacterProfile() const {
    return Database::I().DebugCharacterProfiles().FindByKey(CharacterProfileId);
}

// at() checks the index before the parser sees the text. With three entries, 0 to 2 pass and 3
// throws; switching to the bracket operator would drop that check.
Color DebugMountMonsterDesignGroupModel::GetColor(int32_t index) const {
    return ParseHexColor(Colors.at(index));
}

// Searches by MonsterId, since the row's own MountMonsterId is the key of another table. The
// result can be null, which GetModelId() tests for.
Ptr<MonsterModel> DebugMountMonsterModel::Monster() const {
    return Database::I().Monsters().FindByKey(MonsterId);
}

Ptr<HateModel> DebugMountMonsterModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

Ptr<PlayerSkillModel> DebugMountMonsterModel::LongTapSkill() const {
    return Database::I().PlayerSkills().FindByKey(LongTapSkillId);
}

Ptr<PlayerSkillModel> DebugMountMonsterModel::PlayerSkill1() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill1Id);
}

Ptr<PlayerSkillModel> DebugMountMonsterModel::PlayerSkill2() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill2Id);
}

Ptr<PlayerSkillModel> DebugMountMonsterModel::PlayerSkill3() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill3Id);
}

// Looks the monster up once and keeps the pointer, so the test and the read concern the same
// object. A result of 0 doesn't prove that the monster is missing: a found row whose ModelId is 0
// gives the same answer.
int32_t DebugMountMonsterModel::GetModelId() const {
    const auto monster = Monster();
    return monster ? monster->ModelId : 0;
}

// Yields the debug character row, on which DebugCharacterProfile() can then be called: CharacterId
// leads to the character, and its CharacterProfileId to the profile. Check each result before
// taking the next step.
Ptr<DebugCharacterModel> DebugPlayableCharacterModel::Character() const {
    return Database::I().DebugCharacters().FindByKey(CharacterId);
}

Ptr<HateModel> DebugPlayableCharacterModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

// Shares its table with PlayerSkill1() to PlayerSkill3(), so an id means the same skill in all
// four fields.
Ptr<PlayerSkillModel> DebugPlayableCharacterModel::ExtremeSkill() const {
    return Database::I().PlayerSkills().FindByKey(ExtremeSkillId);
}

Ptr<PlayerSkillModel> DebugPlayableCharacterModel::PlayerSkill1() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill1Id);
}

Ptr<PlayerSkillModel> DebugPlayableCharacterModel::PlayerSkill2() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill2Id);
}

Ptr<PlayerSkillModel> DebugPlayableCharacterModel::PlayerSkill3() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill3Id);
}

} // namespace Velk
