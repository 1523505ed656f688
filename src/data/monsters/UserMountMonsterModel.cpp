/*
 * Registers the records of owned mount monsters and answers questions that combine a monster's own
 * state with its master record. Levels, experience and skill slots lie in the owned record, while
 * element, hate and default name come from the master, looked up by MountMonsterId on each call.
 * The rider is found through the party units in the Database. Some methods have a fallback for a
 * missing master and others require it, so check which kind you call.
 */
#include "data/monsters/UserMountMonsterModel.h"

#include "data/battle/BattleRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

// Individualattack keeps its lower-case letter because the struct member is spelled that way; the
// two must agree.
VELK_RECORD(UserMountMonsterModel, UserId, UserMountMonsterId, MountMonsterId, Name, Status, Gender, Level, MaxLevel,
            Exp, IsFavorite, IsNew, ReceiveType, PlusPoint, StatusBonusRatioEvaluation, PlayerSkills, PassiveSkills,
            InactivePassiveSkills, ParameterMaxLevel, Hp, Sp, Attack, PhysicalDefense, MagicalDefense, ElementalPoint,
            IndividualHp, IndividualSp, Individualattack, IndividualPhysicalDefense, IndividualMagicalDefense,
            IndividualElementalPoint, HpExp, HpLevel, SpExp, SpLevel, AttackExp, AttackLevel, PhysicalDefenseExp,
            PhysicalDefenseLevel, MagicalDefenseExp, MagicalDefenseLevel, ElementalPointExp, ElementalPointLevel,
            TrainedHp, TrainedSp, TrainedAttack, TrainedPhysicalDefense, TrainedMagicalDefense, TrainedElementalPoint,
            TotalTrainedLimit, TrainedHpLimit, TrainedSpLimit, TrainedAttackLimit, TrainedPhysicalDefenseLimit,
            TrainedMagicalDefenseLimit, TrainedElementalPointLimit, IsBreedingAvailable, TrainedUserCharacterIds,
            DeletedAt, Design, ObtainedAt)
    .Key("UserMountMonsterId");
VELK_RECORD(UserMountMonsterAdditionalDataModel, UserMountMonsterId, AvaiablePassiveSkillIds).Key("UserMountMonsterId");
VELK_RECORD(UserMountMonsterDataSetModel, UserMountMonsters, MountMonsters);

Ptr<MountMonsterModel> UserMountMonsterModel::MountMonster() const {
    return Database::I().MountMonsters().FindByKey(MountMonsterId);
}

int32_t UserMountMonsterModel::GetElementValue(ElementalType element) const {
    // Asking for None on a monster without an element matches too and returns ElementalPoint, not
    // 0.
    return element == GetElementalType() ? ElementalPoint : 0;
}

std::string UserMountMonsterModel::EquippedCharaId() const {
    // The owned monster holds no link to its rider, so the party units are searched for one that
    // names this monster.
    const auto unit =
        FindBy(Database::I().UserPartyUnits(), &UserPartyUnitModel::UserMountMonsterId, UserMountMonsterId);
    return unit ? unit->UserCharacterId : "";
}

int32_t UserMountMonsterModel::BaseHatePoint() const {
    // Needs both links to resolve: the master record, then the hate record it names.
    return MountMonster()->Hate()->BasePoint;
}

bool UserMountMonsterModel::IsEarnedAnyExp() const {
    // Looks at the six stat experiences only; the monster's general Exp has no influence.
    return std::max({HpExp, SpExp, AttackExp, PhysicalDefenseExp, MagicalDefenseExp, ElementalPointExp}) > 0;
}

bool UserMountMonsterModel::IsMaxParameterLevel() const {
    // Without its master the monster's element is unknown, so it cannot be called fully grown.
    const Ptr<MountMonsterModel> master = MountMonster();
    if (!master)
        return false;
    // Tests for equality, so a level above ParameterMaxLevel does not count as the maximum.
    const auto isMax = [this](int32_t level) { return level == ParameterMaxLevel; };
    const std::array levels{HpLevel, SpLevel, AttackLevel, PhysicalDefenseLevel, MagicalDefenseLevel};
    // With a maximum of 50, five levels at 50 and an elemental level of 30, the result is true for
    // a monster without an element and false for one that has an element.
    return (master->ElementalType == ElementalType::None || isMax(ElementalPointLevel)) &&
           std::ranges::all_of(levels, isMax);
}

bool UserMountMonsterModel::HasEmptyPassiveSkillStatus() const {
    // False for a monster with no slots at all; inactive skills are not looked at.
    return std::ranges::any_of(PassiveSkills, [](const auto& slot) { return !slot->HasPassiveSkill(); });
}

int32_t UserMountMonsterModel::CountPassiveSkillRarity(Rarity rarity) const {
    return static_cast<int32_t>(FindAllBy(PassiveSkills, &PassiveSkillStatusModel::Rarity, rarity).size());
}

int32_t UserMountMonsterModel::GetPassiveSkillCount(Rarity rarity) const {
    return CountPassiveSkillRarity(rarity);
}

std::vector<Ptr<PassiveSkillModel>> UserMountMonsterModel::PassiveSkillModels() const {
    return PassiveSkillModel::StatusToModel(PassiveSkills);
}

ElementalType UserMountMonsterModel::GetElementalType() const {
    const Ptr<MountMonsterModel> master = MountMonster();
    return master ? master->ElementalType : ElementalType::None;
}

std::string UserMountMonsterModel::GetName() const {
    // The master is consulted only when there is no nickname, so a named monster needs no master
    // record here.
    return HasNickname() ? Name : MountMonster()->Name;
}

Ptr<Object> UserMountMonsterModel::GetModel() const {
    return MountMonster();
}

int32_t UserMountMonsterModel::GetPassiveSkillCount() const {
    // The overload without a rarity serves sorting and counts Star5 slots alone. Two Star5 slots
    // and one of another rarity give 2, even if one of the Star5 slots is empty.
    return CountPassiveSkillRarity(Rarity::Star5);
}

Ptr<UserMountMonsterModel> UserMountMonsterAdditionalDataModel::UserMountMonster() const {
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

} // namespace Velk
