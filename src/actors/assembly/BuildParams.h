#pragma once

#include "actors/players/PlayerParameter.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "data/monsters/MonsterEnums.h"

namespace Velk {

class EnemyParameter;
class OptionMonsterParameter;
class PlayerParameter;
struct CharacterModel;
struct EnemyUnitModel;
struct MonsterDesignModel;
struct MonsterModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct PlayableCharacterModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserPartyUnitModel;
struct WeaponModel;

namespace UserPartyUnitModelExtensions {
/// The weapon that the unit is shown with: its own, else the default weapon of the type that its character's mount
/// type carries (none without a character).
Ptr<WeaponModel> GetWeaponModel(const UserPartyUnitModel& unit);
} // namespace UserPartyUnitModelExtensions

/// The human part of a build: a rider or a walker.
struct HumanBuildParam {
    HumanBuildParam() = default;
    /// The character record's model, sequence and profile, and the weapon's model (0 without one).
    HumanBuildParam(const Ptr<CharacterModel>& character, const Ptr<WeaponModel>& weapon);
    /// The same for the character record of the user character's playable character.
    HumanBuildParam(const UserCharacterModel& userCharacter, const Ptr<WeaponModel>& weapon);
    HumanBuildParam(int32_t characterModelId, int32_t sequenceId, CharacterBodyShape bodyShape, Velk::Gender gender,
                    int32_t weaponModelId, Ptr<CharacterModel> characterModel);

    int32_t HumanModelId = 0;
    int32_t SequenceId = 0;
    CharacterBodyShape BodyShape{};
    Velk::Gender Gender{};
    int32_t WeaponModelId = 0;
    Ptr<Velk::CharacterModel> CharacterModel;
};

/// The monster part of a mount, a companion or an enemy.
struct MonsterBuildParam {
    MonsterBuildParam() = default;
    /// The record's model, sequence, motion, category and voice; no design.
    MonsterBuildParam(const MonsterModel& monsterModel, float scale, Velk::ElementalType elementalType, int32_t grade);
    /// Every field as passed; no design.
    MonsterBuildParam(int32_t monsterModelId, int32_t sequenceId, int32_t motionId, float scale,
                      Velk::MonsterCategory monsterCategory, Velk::ElementalType elementalType,
                      Velk::MonsterVoiceCategory voiceCategory, int32_t grade);

    int32_t MonsterModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    Velk::MonsterCategory MonsterCategory{};
    Velk::ElementalType ElementalType{};
    Velk::MonsterVoiceCategory MonsterVoiceCategory{};
    int32_t Grade = 0;
    float Scale = 1;
    Ptr<MonsterDesignModel> Design;

    bool HasPattern() const { return static_cast<bool>(Design); }
};

/// The build description of a mount monster: its monster part and how it is ridden.
struct MountMonsterBuildParam {
    MountMonsterBuildParam(int32_t mountMonsterModelId, Velk::MountType mountType, int32_t sequenceId,
                           MonsterCategory monsterCategory, ElementalType element, MonsterVoiceCategory voiceCategory,
                           int32_t grade);
    explicit MountMonsterBuildParam(const MountMonsterModel& mountMonster);
    /// With the user's colour pattern.
    explicit MountMonsterBuildParam(const UserMountMonsterModel& userMountMonster);

    MonsterBuildParam Monster;
    Velk::MountType MountType{};
};

/// A party unit, riding or on foot.
struct PlayerBuildParam {
    /// From the unit's character, weapon and mount monster, or its character's default mount monster.
    explicit PlayerBuildParam(const UserPartyUnitModel& userPartyUnit);
    PlayerBuildParam(const Ptr<Velk::PlayerParameter>& playerParameter, bool isMultiplay);
    /// A playable character with that weapon on that mount monster, of the mount's element; on foot, of the
    /// character's element, without one.
    PlayerBuildParam(const Ptr<PlayableCharacterModel>& character, const Ptr<WeaponModel>& weapon,
                     const Ptr<MountMonsterModel>& mountMonster);
    /// The same on a user's own mount monster, with its colour pattern.
    PlayerBuildParam(const Ptr<PlayableCharacterModel>& character, const Ptr<WeaponModel>& weapon,
                     const Ptr<UserMountMonsterModel>& userMountMonster);
    /// A fixed character without records: a male human on the given mount, element None.
    PlayerBuildParam(int32_t characterModelId, int32_t mountMonsterModelId, int32_t weaponModelId,
                     Velk::MountType mountType, int32_t sequenceId, CharacterBodyShape bodyShape,
                     MonsterCategory monsterCategory, Ptr<CharacterModel> characterModel);

    /// The mount's monster sequence id with a mount, else the human's.
    int32_t SequenceId() const { return MountMonster ? MountMonster->Monster.SequenceId : Human.SequenceId; }
    Velk::MountType MountType() const { return MountMonster ? MountMonster->MountType : Velk::MountType::None; }

    HumanBuildParam Human;
    std::optional<MountMonsterBuildParam> MountMonster;
    ElementalType MainElement{};
    Ptr<Velk::PlayerParameter> PlayerParameter;
    bool IsMultiplay = false;
    /// Town controls start walking.
    bool IsWalk = false;
};

/// A companion monster: its monster part with the companion's scale and element, and how it is coloured in a party.
struct OptionMonsterBuildParam {
    OptionMonsterBuildParam(Ptr<Velk::OptionMonsterParameter> parameter, bool isMultiplay);
    /// A display model of the master record, without a parameter.
    explicit OptionMonsterBuildParam(const OptionMonsterModel& optionMonster);

    MonsterBuildParam Monster;
    Velk::UnitColorType UnitColorType{};
    Ptr<Velk::OptionMonsterParameter> OptionMonsterParameter;
    bool IsMultiplay = false;
};

struct EnemyBuildParam {
    /// The monster part from the parameter's unit record: its model, sequences, motions, scale, category and design,
    /// and the element of its enemy record.
    EnemyBuildParam(Ptr<Velk::EnemyParameter> enemyParameter);
    /// The same for a new parameter of the unit record.
    explicit EnemyBuildParam(const Ptr<EnemyUnitModel>& enemyUnit);

    MonsterBuildParam Monster;
    Ptr<Velk::EnemyParameter> EnemyParameter;
};

} // namespace Velk
