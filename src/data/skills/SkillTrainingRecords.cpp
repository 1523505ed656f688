/*
 * Registers the records for both kinds of skill training and turns the ids they store into the
 * records they refer to. Each accessor asks the database on every call and keeps nothing, so a
 * changed id takes effect at once, unlike in LinkedPlayerSkill.
 */
#include "data/skills/SkillTrainingRecords.h"

#include "data/characters/UserCharacterModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_RECORD(PassiveSkillTrainingModel, MountType, PassiveSkillId);
VELK_RECORD(PassiveSkillTrainingDataSetModel, RarityDependences, CoolTimeReductionRequiredGoldPerMinutes);
VELK_RECORD(PassiveSkillTrainingRarityDependenceModel, Rarity, MoneyCost, CoolTime);
VELK_RECORD(PassiveSkillTrainingCharacterModel, Rarity, UserCharacterId);
// Keyed by the character, so UserCharacterId is both the identity of the entry and the link that
// UserCharacter() follows.
VELK_RECORD(UserPassiveSkillTrainingModel, UserCharacterId, EndAt).Key("UserCharacterId");
VELK_RECORD(SkillTrainingDataSetModel, RarityDependences, BaseReduceTimeItem, BaseReduceTime);
VELK_RECORD(SkillTrainingRarityDependenceModel, Rarity, Time);
// A training place has its own id as key, since the monster and character in it are separate links
// that can change while the place stays the same.
VELK_RECORD(UserSkillTrainingModel, UserSkillTrainingId, No, UserMountMonsterId, UserCharacterId, Rarity, IsTraining,
            EndAt, IsLocked)
    .Key("UserSkillTrainingId");

Ptr<PassiveSkillModel> PassiveSkillTrainingModel::PassiveSkill() const {
    return Database::I().PassiveSkills().FindByKey(PassiveSkillId);
}

Ptr<UserCharacterModel> UserPassiveSkillTrainingModel::UserCharacter() const {
    return Database::I().UserCharacters().FindByKey(UserCharacterId);
}

Ptr<UserMountMonsterModel> UserSkillTrainingModel::UserMountMonster() const {
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

Ptr<UserCharacterModel> UserSkillTrainingModel::UserCharacter() const {
    return Database::I().UserCharacters().FindByKey(UserCharacterId);
}

} // namespace Velk
