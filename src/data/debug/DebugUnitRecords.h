/*
 * Declares flat rows whose links are stored as ids, with methods on three of the types to follow
 * some of those links. A playable character leads to its character, and that to its profile;
 * mounts and playable characters also lead to their skills and hate row. The resolvers are only
 * declared here, and their bodies in the source file do the lookup. Other ids, such as
 * DefaultWeaponId, have no resolver, so the caller has to look them up.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/math/Color.h"

namespace Velk {

// The master tables of characters, monsters and the farm in flat form, for tools. No response carries them.

struct DebugCharacterModel final : Model {
    int32_t CharacterId = 0;
    WireString Name;
    WireString MkName;
    int32_t CharacterProfileId = 0;
    int32_t ModelId = 0;
    int32_t SequenceId = 0;
    int32_t IconId = 0;
    int32_t DefaultWeaponId = 0;
    bool IsPlayable = false;

    // The result type is defined further down, which is enough for a declaration; an inline body
    // that read its fields would have to come after that definition.
    Ptr<DebugCharacterProfileModel> DebugCharacterProfile() const;
};

struct DebugCharacterProfileModel final : Model {
    int32_t CharacterProfileId = 0;
    WireString Name;
    Velk::Gender Gender{};
    CharacterBodyShape BodyShape{};
    WireString Voice;
    int32_t Personality = 0;
};

struct DebugFarmBuildingModel final : Model {
    int32_t FarmBuildingId = 0;
    WireString Name;
    WireString Description;
    WireString PrefabName;
};

struct DebugFarmDetailModel final : Model {
    int32_t FarmDetailId = 0;
    int32_t FarmId = 0;
    WireString WeatherName;
    uint64_t MapId = 0;
};

struct DebugFarmModel final : Model {
    int32_t FarmId = 0;
    WireString Name;
    WireString ShortName;
    WireString Description;
    int32_t No = 0;
};

struct DebugMonsterModel final : Model {
    int32_t MonsterId = 0;
    WireString Name;
    int32_t OriginalMonsterId = 0;
    MonsterSpecies Species{};
    MonsterVoiceCategory VoiceCategory{};
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    int32_t BlowRate = 0;
    int32_t Category = 0;
};

struct DebugMountMonsterDesignGroupModel final : Model {
    int32_t MountMonsterDesignGroupId = 0;
    int32_t GroupId = 0;
    WireString TextureName;
    // Colours as hex text, left unparsed until GetColor() reads an entry, so GetColor() reports a
    // malformed string only when that entry is asked for.
    WireArray<WireString> Colors;
    // Each Min and Max pair is two independent floats; nothing in the struct keeps Min at or below
    // Max.
    float MinTilingX = 0;
    float MaxTilingX = 0;
    float MinTilingY = 0;
    float MaxTilingY = 0;
    float MinOffsetX = 0;
    float MaxOffsetX = 0;
    float MinOffsetY = 0;
    float MaxOffsetY = 0;
    float MinRotate = 0;
    float MaxRotate = 0;
    float MinPower = 0;
    float MaxPower = 0;

    // The size is cast to a signed number to match the index of GetColor(), so a loop from 0 up to
    // but not including ColorSize() covers the valid range. An empty list gives 0.
    int32_t ColorSize() const { return static_cast<int32_t>(Colors.size()); }

    /// Throws when there is no such entry, or when it is malformed.
    Color GetColor(int32_t index) const;
};

struct DebugMountMonsterEggModel final : Model {
    int32_t MountMonsterEggId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    int32_t IconId = 0;
};

struct DebugMountMonsterModel final : Model {
    int64_t MountMonsterId = 0;
    WireString Name;
    WireString Description;
    int32_t MonsterId = 0;
    Velk::Rarity Rarity{};
    Velk::MountType MountType{};
    int32_t Grade = 0;
    int32_t SequenceId = 0;
    int32_t LongTapSkillId = 0;
    // Each numbered skill id has its default level in the field after it; LongTapSkillId has none.
    int32_t PlayerSkill1Id = 0;
    int32_t DefaultPlayerSkill1Level = 0;
    int32_t PlayerSkill2Id = 0;
    int32_t DefaultPlayerSkill2Level = 0;
    int32_t PlayerSkill3Id = 0;
    int32_t DefaultPlayerSkill3Level = 0;
    int32_t BaseHp = 0;
    int32_t BaseAttack = 0;
    int32_t BasePhysicalDefense = 0;
    int32_t BaseMagicalDefense = 0;
    // An integer with the name of the ElementalType enum, which it hides inside this struct; code
    // here would need the Velk:: qualifier to reach the enum.
    int32_t ElementalType = 0;
    int32_t BaseElementalPoint = 0;
    int32_t BaseProvidableExp = 0;
    int32_t HateId = 0;
    int32_t DesignGroupId = 0;

    // Returns the regular MonsterModel, not the DebugMonsterModel declared above. Check for null
    // before use.
    Ptr<MonsterModel> Monster() const;
    Ptr<HateModel> Hate() const;
    Ptr<PlayerSkillModel> LongTapSkill() const;
    Ptr<PlayerSkillModel> PlayerSkill1() const;
    Ptr<PlayerSkillModel> PlayerSkill2() const;
    Ptr<PlayerSkillModel> PlayerSkill3() const;

    /// 0 when the registry lacks the monster.
    int32_t GetModelId() const;
};

struct DebugOptionMonsterModel final : Model {
    int64_t OptionMonsterId = 0;
    WireString Name;
    WireString Description;
    int32_t MonsterId = 0;
    // The mount rows hold Velk::Rarity under this name; here it is a plain number, so shared code
    // has to handle two types.
    int32_t Rarity = 0;
    float Radius = 0;
    float ScaleFactor = 0;
    int32_t BaseAttack = 0;
    int32_t ElementalType = 0;
    int32_t BaseElementalPoint = 0;
    OptionMonsterRole Role{};
    int32_t HateId = 0;
    int64_t OptionMonsterAiId = 0;
    int64_t OptionMonsterSkillId = 0;
};

struct DebugPartyPresetModel final : Model {
    int32_t PartyPresetId = 0;
    WireString Name;
    // Three fixed slots, each 0 until set; the row has no count of the filled ones.
    int32_t UnitPresetId1 = 0;
    int32_t UnitPresetId2 = 0;
    int32_t UnitPresetId3 = 0;
};

struct DebugPictureBookCharacterModel final : Model {
    int32_t PictureBookCharacterId = 0;
    int32_t CharacterId = 0;
    int32_t Personality = 0;
    WireString Race;
    WireString Like;
    WireString Dislike;
    WireString Description;
};

struct DebugPlayableCharacterModel final : Model {
    int32_t PlayableCharacterId = 0;
    // The id that Character() looks up; PlayableCharacterId is this row's own key and can't stand
    // in for it.
    int32_t CharacterId = 0;
    Velk::Rarity Rarity{};
    Velk::MountType MountType{};
    int32_t HateId = 0;
    int32_t ExtremeSkillId = 0;
    int32_t PlayerSkill1Id = 0;
    int32_t DefaultPlayerSkill1Level = 0;
    int32_t PlayerSkill2Id = 0;
    int32_t DefaultPlayerSkill2Level = 0;
    int32_t PlayerSkill3Id = 0;
    int32_t DefaultPlayerSkill3Level = 0;
    // Each stat from here on has three stored values, and the row has no method to interpolate
    // between them or to enforce their order.
    int32_t MinHp = 0;
    int32_t MidHp = 0;
    int32_t MaxHp = 0;
    int32_t MinSp = 0;
    int32_t MidSp = 0;
    int32_t MaxSp = 0;
    int32_t MinAttack = 0;
    int32_t MidAttack = 0;
    int32_t MaxAttack = 0;
    int32_t MinPhysicalDefense = 0;
    int32_t MidPhysicalDefense = 0;
    int32_t MaxPhysicalDefense = 0;
    int32_t MinMagicalDefense = 0;
    int32_t MidMagicalDefense = 0;
    int32_t MaxMagicalDefense = 0;
    int32_t ElementalType = 0;
    int32_t MinElementalPoint = 0;
    int32_t MidElementalPoint = 0;
    int32_t MaxElementalPoint = 0;
    int32_t GachaResultFaceType = 0;
    WireString GachaResultQuote;
    bool HasSpecialGachaResultPerformance = false;

    Ptr<DebugCharacterModel> Character() const;
    Ptr<HateModel> Hate() const;
    Ptr<PlayerSkillModel> ExtremeSkill() const;
    Ptr<PlayerSkillModel> PlayerSkill1() const;
    Ptr<PlayerSkillModel> PlayerSkill2() const;
    Ptr<PlayerSkillModel> PlayerSkill3() const;
};

} // namespace Velk
