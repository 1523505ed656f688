/*
 * Flattens character, mount, companion, enemy and party records into plain build descriptions that
 * a recipe can read without walking the records again. Constructors that take records mostly
 * delegate to one that takes plain values, then fill in what only the richer record knows, such as
 * a user's design. Many missing links become zero ids, value-initialised enums or an empty mount,
 * but a few constructors dereference their source and so need it to exist.
 */
#include "actors/assembly/BuildParams.h"

#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/lists/MountTypeExtension.h"

namespace Velk {

// Without a character the ids stay 0 and the record pointer null, so a weapon alone still gives a
// valid description.
HumanBuildParam::HumanBuildParam(const Ptr<Velk::CharacterModel>& character, const Ptr<WeaponModel>& weapon) {
    if (character) {
        HumanModelId = character->ModelId;
        SequenceId = character->SequenceId;
        if (const auto profile = character->CharacterProfile()) {
            BodyShape = profile->BodyShape;
            Gender = profile->Gender;
        }
    }
    WeaponModelId = weapon ? weapon->ModelId : 0;
    CharacterModel = character;
}

// A user character without a playable character passes null on, which leaves the human fields at
// their defaults while the weapon is still set.
HumanBuildParam::HumanBuildParam(const UserCharacterModel& userCharacter, const Ptr<WeaponModel>& weapon)
    : HumanBuildParam(userCharacter.PlayableCharacter() ? userCharacter.PlayableCharacter()->Character() : nullptr,
                      weapon) {}

// The ids are stored as passed and are not compared with the record, so the two may differ;
// FarmMountmonsterAndHuman then prefers the record's model id.
HumanBuildParam::HumanBuildParam(int32_t characterModelId, int32_t sequenceId, CharacterBodyShape bodyShape,
                                 Velk::Gender gender, int32_t weaponModelId, Ptr<Velk::CharacterModel> characterModel)
    : HumanModelId(characterModelId), SequenceId(sequenceId), BodyShape(bodyShape), Gender(gender),
      WeaponModelId(weaponModelId), CharacterModel(std::move(characterModel)) {}

MonsterBuildParam::MonsterBuildParam(const MonsterModel& monsterModel, float scale, Velk::ElementalType elementalType,
                                     int32_t grade)
    : MonsterBuildParam(monsterModel.ModelId, monsterModel.SequenceId, monsterModel.GetMotionId(), scale,
                        monsterModel.Category, elementalType, monsterModel.VoiceCategory, grade) {}

// The sequence id comes before the motion id here, while the fields are declared the other way
// round. Both are int32_t, so swapped arguments would compile silently.
MonsterBuildParam::MonsterBuildParam(int32_t monsterModelId, int32_t sequenceId, int32_t motionId, float scale,
                                     Velk::MonsterCategory monsterCategory, Velk::ElementalType elementalType,
                                     Velk::MonsterVoiceCategory voiceCategory, int32_t grade)
    : MonsterModelId(monsterModelId), MotionId(motionId), SequenceId(sequenceId), MonsterCategory(monsterCategory),
      ElementalType(elementalType), MonsterVoiceCategory(voiceCategory), Grade(grade), Scale(scale) {}

namespace {

/// A mount monster's part has no motion set of its own, and shows at its model's size.
constexpr int32_t MOUNT_MONSTER_MOTION_ID = 0;
constexpr float MOUNT_MONSTER_SCALE = 1;

} // namespace

MountMonsterBuildParam::MountMonsterBuildParam(int32_t mountMonsterModelId, Velk::MountType mountType,
                                               int32_t sequenceId, MonsterCategory monsterCategory,
                                               ElementalType element, MonsterVoiceCategory voiceCategory, int32_t grade)
    : Monster(mountMonsterModelId, sequenceId, MOUNT_MONSTER_MOTION_ID, MOUNT_MONSTER_SCALE, monsterCategory, element,
              voiceCategory, grade),
      MountType(mountType) {}

// Category and voice belong to the linked monster record, so they start value-initialised and are
// filled in below if that record exists. The sequence id is the mount's own.
MountMonsterBuildParam::MountMonsterBuildParam(const MountMonsterModel& mountMonster)
    : MountMonsterBuildParam(mountMonster.GetModelId(), mountMonster.MountType, mountMonster.SequenceId, {},
                             mountMonster.ElementalType, {}, mountMonster.Grade) {
    if (const Ptr<MonsterModel> monster = mountMonster.Monster()) {
        Monster.MonsterCategory = monster->Category;
        Monster.MonsterVoiceCategory = monster->VoiceCategory;
    }
}

// The master record must exist, because it is dereferenced before the body runs; the
// PlayerBuildParam constructors test for it first.
MountMonsterBuildParam::MountMonsterBuildParam(const UserMountMonsterModel& userMountMonster)
    : MountMonsterBuildParam(*userMountMonster.MountMonster()) {
    // Set after delegation, which leaves the design null; a non-null design makes HasPattern()
    // true.
    Monster.Design = userMountMonster.Design;
}

namespace {

/// A companion's grade is that of its kind.
constexpr int32_t OPTION_MONSTER_GRADE = 1;
/// An enemy shows no grade of its own.
constexpr int32_t ENEMY_GRADE = 1;

} // namespace

OptionMonsterBuildParam::OptionMonsterBuildParam(const OptionMonsterModel& optionMonster)
    : UnitColorType(Velk::UnitColorType::Single) {
    // A factor of 0 or below counts as unset: 0 gives 1, while 0.8 stays 0.8.
    const float scale = optionMonster.ScaleFactor > 0 ? optionMonster.ScaleFactor : 1;
    // The element comes from the companion even when a monster record supplies everything else.
    // Without that record the ids are 0, but scale and element are kept.
    if (const Ptr<MonsterModel> monster = optionMonster.Monster())
        Monster = MonsterBuildParam(*monster, scale, optionMonster.ElementalType, OPTION_MONSTER_GRADE);
    else
        Monster = MonsterBuildParam(0, 0, 0, scale, {}, optionMonster.ElementalType, {}, OPTION_MONSTER_GRADE);
}

// The body must read the member, since the argument has already been moved from.
OptionMonsterBuildParam::OptionMonsterBuildParam(Ptr<Velk::OptionMonsterParameter> parameter, bool isMultiplay)
    : OptionMonsterParameter(std::move(parameter)), IsMultiplay(isMultiplay) {
    const Ptr<UserOptionMonsterModel> user =
        OptionMonsterParameter ? OptionMonsterParameter->UserOptionMonsterModel() : nullptr;
    // Only the monster part of the temporary is kept; its Single colour type is dropped and the
    // parameter's own is read below.
    if (const Ptr<OptionMonsterModel> optionMonster = user ? user->OptionMonster() : nullptr)
        Monster = OptionMonsterBuildParam(*optionMonster).Monster;
    if (OptionMonsterParameter)
        UnitColorType = OptionMonsterParameter->UnitColorType();
}

Ptr<WeaponModel> UserPartyUnitModelExtensions::GetWeaponModel(const UserPartyUnitModel& unit) {
    // A user weapon whose master record is missing also falls through to the default weapon.
    if (const auto userWeapon = unit.UserWeapon())
        if (const auto weapon = userWeapon->Weapon())
            return weapon;
    const Ptr<UserCharacterModel> userCharacter = unit.UserCharacter();
    const Ptr<PlayableCharacterModel> character = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    // The weapon type follows the character's own mount type, not that of the mount the unit
    // actually rides.
    return character ? Database::I().GetDefaultWeapon(MountTypeExtension::ToWeaponType(character->MountType)) : nullptr;
}

PlayerBuildParam::PlayerBuildParam(const UserPartyUnitModel& userPartyUnit) {
    const Ptr<UserCharacterModel> userCharacter = userPartyUnit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
    Human = HumanBuildParam(character, UserPartyUnitModelExtensions::GetWeaponModel(userPartyUnit));
    // Three outcomes: a mount with a master record is used with its design; an empty id falls back
    // to the default mount, if there is one; an id that is set but does not resolve leaves the
    // unit on foot.
    if (const auto userMountMonster = userPartyUnit.UserMountMonster();
        userMountMonster && userMountMonster->MountMonster())
        MountMonster.emplace(*userMountMonster);
    else if (userPartyUnit.UserMountMonsterId.empty())
        if (const auto fallback = userPartyUnit.GetDefaultMoumon())
            MountMonster.emplace(*fallback);
    // Here the element is the character's even when mounted, unlike in the constructors that are
    // handed a mount.
    MainElement = playable ? playable->ElementalType : ElementalType::None;
}

// Both the parameter and its party unit must be non-null, since they are dereferenced for the
// delegation. A delegating constructor can't initialise members itself, hence the assignments in
// the body.
PlayerBuildParam::PlayerBuildParam(const Ptr<Velk::PlayerParameter>& playerParameter, bool isMultiplay)
    : PlayerBuildParam(*playerParameter->UserPartyUnitModel) {
    PlayerParameter = playerParameter;
    IsMultiplay = isMultiplay;
}

PlayerBuildParam::PlayerBuildParam(const Ptr<PlayableCharacterModel>& character, const Ptr<WeaponModel>& weapon,
                                   const Ptr<MountMonsterModel>& mountMonster)
    : Human(character ? character->Character() : nullptr, weapon),
      MainElement(character ? character->ElementalType : ElementalType::None) {
    // Leaving the optional empty is what makes MountType() return None and SequenceId() return the
    // human's.
    if (!mountMonster)
        return;
    MountMonster.emplace(*mountMonster);
    MainElement = mountMonster->ElementalType;
}

// A bare nullptr as the mount would fit this overload and the previous one equally, so callers
// need a typed pointer.
PlayerBuildParam::PlayerBuildParam(const Ptr<PlayableCharacterModel>& character, const Ptr<WeaponModel>& weapon,
                                   const Ptr<UserMountMonsterModel>& userMountMonster)
    : Human(character ? character->Character() : nullptr, weapon),
      MainElement(character ? character->ElementalType : ElementalType::None) {
    // A user mount without its master record counts as no mount; the test also guards the
    // dereference in the MountMonsterBuildParam constructor.
    if (!userMountMonster || !userMountMonster->MountMonster())
        return;
    MountMonster.emplace(*userMountMonster);
    MainElement = userMountMonster->GetElementalType();
}

// The one sequence id serves both human and mount. The mount is built in place with grade 1, and
// MainElement keeps its value-initialised default.
PlayerBuildParam::PlayerBuildParam(int32_t characterModelId, int32_t mountMonsterModelId, int32_t weaponModelId,
                                   Velk::MountType mountType, int32_t sequenceId, CharacterBodyShape bodyShape,
                                   MonsterCategory monsterCategory, Ptr<Velk::CharacterModel> characterModel)
    : Human(characterModelId, sequenceId, bodyShape, Gender::Male, weaponModelId, std::move(characterModel)),
      MountMonster(std::in_place, mountMonsterModelId, mountType, sequenceId, monsterCategory, ElementalType::None,
                   MonsterVoiceCategory::None, 1) {}

EnemyBuildParam::EnemyBuildParam(Ptr<Velk::EnemyParameter> enemyParameter) : EnemyParameter(std::move(enemyParameter)) {
    const Ptr<EnemyUnitModel> unit = EnemyParameter ? EnemyParameter->EnemyUnitModel : nullptr;
    // Without a unit record the monster part keeps its defaults: model 0, scale 1 and grade 0
    // rather than ENEMY_GRADE.
    if (!unit)
        return;
    Monster.MonsterModelId = unit->ModelId;
    Monster.SequenceId = unit->SequenceId;
    Monster.MotionId = unit->MotionId;
    Monster.Scale = unit->ScaleFactor > 0 ? unit->ScaleFactor : 1;
    // The category is asked of the parameter, while the ids and scale around it come straight from
    // the unit record.
    Monster.MonsterCategory = EnemyParameter->Category();
    Monster.ElementalType = unit->Enemy() ? unit->Enemy()->ElementalType : ElementalType::None;
    Monster.MonsterVoiceCategory = MonsterVoiceCategory::None;
    Monster.Grade = ENEMY_GRADE;
    Monster.Design = unit->Design;
}

EnemyBuildParam::EnemyBuildParam(const Ptr<EnemyUnitModel>& enemyUnit)
    : EnemyBuildParam(Velk::EnemyParameter::CreateFrom(enemyUnit)) {}

} // namespace Velk
