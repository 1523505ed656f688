/*
 * Lists the fields of the option monster's skill records and joins a status, which holds the
 * numbers of one limit-break step, to the skill it belongs to. Combat reads the status through the
 * skill interface; whatever does not vary by step comes from the skill, found by `SkillId` and
 * then remembered. Effect overrides combine the two: the skill gives the position of an effect,
 * the status gives the value at that position.
 */
#include "data/skills/OptionMonsterSkillRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(OptionMonsterSkillModel, OptionMonsterSkillId, Name, Description, AttackType, Range, Statuses, WincePoint,
            ElementalType1, ElementalType2, ElementalType3, AttackId, AttackActionIds, AdditionalEffectIds, BulletIds,
            NoVanishmentAttackIds, BaseMaxCharge, BaseBreakPoint, BaseAttackPower, BaseElementalPower1,
            BaseElementalPower2, BaseElementalPower3, BaseCoolTime, AdditionalEffectBaseValues,
            AdditionalEffectBaseDurations, BaseVanishWaitTime)
    .Key("OptionMonsterSkillId");
VELK_RECORD(OptionMonsterSkillStatusModel, SkillId, LimitBreakStep, AdditionalEffectValues, MaxCharge, CoolTime,
            AttackPower, ElementalPower1, ElementalPower2, ElementalPower3, BreakPoint, VanishWaitTime,
            AdditionalEffectDurations);
VELK_RECORD(OptionMonsterSkillUpgradeModel, OptionMonsterSkillId, Details);
VELK_RECORD(OptionMonsterSkillUpgradeDetailModel, LimitBreakStep, Category, Value);

Ptr<OptionMonsterSkillStatusModel> OptionMonsterSkillModel::SkillStatus(int32_t limitBreakStep) const {
    // Matches the step stored in the status, not its position, so `Statuses` need not be sorted or
    // start at step 0.
    return FindBy(Statuses, &OptionMonsterSkillStatusModel::LimitBreakStep, limitBreakStep);
}

Ptr<OptionMonsterSkillModel> OptionMonsterSkillStatusModel::OptionMonsterSkill() const {
    return Database::I().OptionMonsterSkills().FindByKey(SkillId);
}

Ptr<OptionMonsterSkillModel> OptionMonsterSkillStatusModel::Skill() const {
    // A failed lookup leaves the field empty, so the next call searches again instead of
    // remembering the miss.
    if (!m_Skill) {
        m_Skill = OptionMonsterSkill();
    }
    return m_Skill.Pin();
}

std::optional<AdditionalEffectModelOverrideInfo> OptionMonsterSkillStatusModel::GetAdditionalEffectOverrideInfo(
    int32_t effectId) const {
    const IdList& effectIds = GetAdditionalEffectIds();
    const auto found = std::ranges::find(effectIds, effectId);
    // An effect that is not the skill's own has no override, which differs from an override of
    // zero.
    if (found == effectIds.end()) {
        return std::nullopt;
    }
    const auto index = static_cast<size_t>(found - effectIds.begin());
    const auto valueOrZero = [index](const WireArray<int32_t>& values) {
        // Either array may be shorter than the effect list. With effects 7 and 9, values {30} and
        // durations {5, 8}, effect 9 is at index 1 and gets value 0 and duration 8.
        return index < values.size() ? values[index] : 0;
    };
    return AdditionalEffectModelOverrideInfo{effectId, valueOrZero(AdditionalEffectValues),
                                             valueOrZero(AdditionalEffectDurations)};
}

std::vector<Ptr<OptionMonsterSkillUpgradeDetailModel>> OptionMonsterSkillUpgradeModel::GetEquipmentDetailForStep(
    int32_t limitBreakStep) const {
    // Returns every improvement of the step, since one step can have several.
    return FindAllBy(Details, &OptionMonsterSkillUpgradeDetailModel::LimitBreakStep, limitBreakStep);
}

} // namespace Velk
