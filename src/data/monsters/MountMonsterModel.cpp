/*
 * Registers the field lists of the mount monster records and resolves the ids they hold into other
 * records. Each lookup goes through the shared Database anew, so the registry must be filled
 * before these methods are called. Model id, motion id and icon names come by way of the monster
 * record, while the limit-break cap and the experience curves come from the one shared growth
 * table.
 */
#include "data/monsters/MountMonsterModel.h"

#include "data/battle/BattleRecords.h"
#include "data/equipment/UpgradeRecords.h"
#include "data/items/GeneralItemParams.h"
#include "data/monsters/MonsterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

// Lists the struct's members by their exact names, so a renamed field has to be renamed here too;
// the key names one of them.
VELK_RECORD(MountMonsterModel, MountMonsterId, Name, IndexNo, MonsterId, IconId, Rarity, MountType, IsDefault, Grade,
            SequenceId, LongTapSkillId, BaseHp, BaseSp, BaseAttack, BasePhysicalDefense, BaseMagicalDefense,
            ElementalType, BaseElementalPoint, HpLevelCoefficient, SpLevelCoefficient, AttackLevelCoefficient,
            PhysicalDefenseLevelCoefficient, MagicalDefenseLevelCoefficient, ElementalPointLevelCoefficient,
            HpExpCoefficient, SpExpCoefficient, AttackExpCoefficient, PhysicalDefenseExpCoefficient,
            MagicalDefenseExpCoefficient, ElementalPointExpCoefficient, MinTrainedHpLimit, MaxTrainedHpLimit,
            MinTrainedSpLimit, MaxTrainedSpLimit, MinTrainedAttackLimit, MaxTrainedAttackLimit,
            MinTrainedPhysicalDefenseLimit, MaxTrainedPhysicalDefenseLimit, MinTrainedMagicalDefenseLimit,
            MaxTrainedMagicalDefenseLimit, MinTrainedElementalPointLimit, MaxTrainedElementalPointLimit, Price, HateId,
            PlayerSkill1Id)
    .Key("MountMonsterId");
// Has no key: the code reaches this record as a single object through
// Database::MountMonsterData().
VELK_RECORD(MountMonsterDataModel, GradeDependences, MaxPlayerSkillNum, MaxPassiveSkillNum, MaxLimitBreakStep,
            SameElementalTypeBonus, UpgradeMaterialMatchingBonus, MonsterStatusConstants, AvailableLimitBreakMaterials,
            SkillLevelUpLimit, TreasureEggRarity);

Ptr<MonsterModel> MountMonsterModel::Monster() const {
    return Database::I().Monsters().FindByKey(MonsterId);
}

Ptr<HateModel> MountMonsterModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

Ptr<PlayerSkillModel> MountMonsterModel::LongTapSkill() const {
    return Database::I().PlayerSkills().FindByKey(LongTapSkillId);
}

Ptr<PlayerSkillModel> MountMonsterModel::PlayerSkill1() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkill1Id);
}

// Falls back to 0 for an unknown MonsterId, unlike the icon getters below, which need the monster
// to be registered.
int32_t MountMonsterModel::GetModelId() const {
    const auto monster = Monster();
    return monster ? monster->ModelId : 0;
}

int32_t MountMonsterModel::GetMotionId() const {
    const auto monster = Monster();
    return monster ? monster->GetMotionId() : 0;
}

int32_t MountMonsterModel::MaxLimitBreakStep() const {
    // Read from the shared growth table, so the cap is the same for all mount monsters; the table
    // must be loaded.
    return Database::I().MountMonsterData()->MaxLimitBreakStep;
}

std::string MountMonsterModel::GetIconNameRound() const {
    return Monster()->GetIconNamePartyUnitRound();
}

std::string MountMonsterModel::GetIconName() const {
    return Monster()->GetIconNamePartyUnit();
}

Ptr<GeneralItemModel> MountMonsterModel::CreateAsGeneralItem() {
    // The item stands for one monster at level 1, whatever the caller intends to show.
    return GeneralItemParamAsMountMonsterModel::Create(this, /*count*/ 1, /*level*/ 1);
}

int32_t MountMonsterDataModel::CalcNeedExpToNextLevel(int32_t nextLevel, int32_t grade, float coefficient) const {
    const auto curve = FindLastBy(GradeDependences, &MonsterGradeDependenceModel::Grade, grade);
    // The fallback acts as an unreachable threshold. Compare against it only: adding even 1 to it
    // overflows int32_t.
    return curve ? curve->CalcNeedExpToNextLevel(nextLevel, coefficient) : std::numeric_limits<int32_t>::max();
}

} // namespace Velk
