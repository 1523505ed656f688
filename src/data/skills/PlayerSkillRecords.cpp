/*
 * Registers the fields of the player-skill records and resolves levels, ranks and statuses for
 * them. A level becomes a rank through the common data in the database, and that rank selects a
 * status inside the skill. A slot works from the stored id and rank instead, and reaches its skill
 * and status through LinkedPlayerSkill.
 */
#include "data/skills/PlayerSkillRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_RECORD(PlayerSkillModel, PlayerSkillId, Name, Description, MountType, CommandType, Style, EasyBreakMonsterIds,
            IsAttackSpeedUpEnable, Statuses, Module)
    .Key("PlayerSkillId");
// Has no key of its own: a status is reached through the Statuses of its skill.
VELK_RECORD(PlayerSkillStatusModel, PlayerSkillStatusId, PlayerSkillId, Rank, ConsumedSp, RecoveredSp, BreakPoint,
            MinBreakPoint, MaxBreakPoint, WincePoint, OmegaDrivePoint, OmegaDrivePointByWeakPoint, MinAttackPower,
            MaxAttackPower, ElementalType1, MinElementalPower1, MaxElementalPower1, ElementalType2, MinElementalPower2,
            MaxElementalPower2, ElementalType3, MinElementalPower3, MaxElementalPower3, AttackId, AttackActionIds,
            AdditionalEffectIds, BulletIds);
VELK_RECORD(PlayerSkillModuleModel, ModuleType, Values);
VELK_RECORD(PlayerSkillCommonDataModel, SkillRank, MinSkillLevel, MaxSkillLevel).Key("SkillRank");
VELK_RECORD(PlayerSkillSlotModel, CommandType, SkillId, SkillRank, SkillLevel, BreakPoint, AttackPower, ElementalPower1,
            ElementalPower2, ElementalPower3);
VELK_RECORD(PlayerTapSkillModel, PlayerTapSkillId, PlayerSkillId, MountType, No).Key("PlayerTapSkillId");
VELK_RECORD(PlayerStepSkillModel, PlayerStepSkillId, MountType, Type, PlayerSkillId).Key("PlayerStepSkillId");
VELK_RECORD(AllySkillDataSetModel, PlayerSkills, PlayerTapSkills, PlayerStepSkills, OptionMonsterSkills, PassiveSkills);

namespace {

// Both bounds are inclusive. If rank 1 covers levels 1 to 10 and rank 2 covers 11 to 20, level 11
// gives 2, while level 21, which no range covers, falls back to 1.
int32_t RankOfLevel(int32_t level) {
    const auto range =
        Database::I().PlayerSkillCommonDatas().Find([level](const Ptr<PlayerSkillCommonDataModel>& rank) {
            return rank->MinSkillLevel <= level && level <= rank->MaxSkillLevel;
        });
    return range ? range->SkillRank : 1;
}

} // namespace

// Leaves the powers and the break point at 0, and the slot's getters for them read those fields;
// the attack id and the id lists still come from the status of the chosen rank.
Ptr<PlayerSkillSlotModel> PlayerSkillModel::CreateDummySlotModel(int32_t level) const {
    auto slot = Make<PlayerSkillSlotModel>();
    slot->CommandType = ComboCommandType::FlickForward;
    slot->SkillId = PlayerSkillId;
    // Taking the rank from a status that was found ensures that the slot never names a rank the
    // skill lacks.
    slot->SkillRank = FindBy(Statuses, &PlayerSkillStatusModel::Rank, RankOfLevel(level))->Rank;
    slot->SkillLevel = level;
    return slot;
}

// Searches by skill id alone, so rank plays no part; the status found is kept for later calls.
Ptr<PlayerSkillStatusModel> PlayerSkillModel::PlayerSkillStatus() const {
    if (!m_Status) {
        m_Status = FindBy(Statuses, &PlayerSkillStatusModel::PlayerSkillId, PlayerSkillId);
    }
    return m_Status;
}

std::string PlayerSkillStatusModel::GetMotionName() const {
    // Pads the id with zeros to eight digits: 1203 gives attack_00001203.
    return Format("attack_{0:D8}", AttackId);
}

// The status is matched on SkillId, so the result equals SkillId, but the slot's rank must have a
// status for this to work.
int64_t PlayerSkillSlotModel::SkillModelId() const {
    return PlayerSkillStatus()->PlayerSkillId;
}

const IdList& PlayerSkillSlotModel::GetEasyBreakMonsterIds() const {
    return PlayerSkillModelCache()->EasyBreakMonsterIds;
}

} // namespace Velk
