/*
 * Splits an option monster's skill into a part common to all steps and one status per limit-break
 * step. The status is what combat handles as a skill: it answers power, element power and break
 * point from its own fields and asks the skill for the rest. The skill holds strong pointers to
 * its statuses, while a status points back weakly, so the two do not keep each other alive. A
 * separate upgrade record lists what each step improves.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

/// The skill of an option monster.
struct OptionMonsterSkillModel final : Model {
    int64_t OptionMonsterSkillId = 0;
    WireString Name;
    /// A format, filled with a status's `AdditionalEffectValues`.
    WireString Description;
    Velk::AttackType AttackType{};
    int32_t Range = 0;
    // One per limit-break step; `SkillStatus` picks from them by the step that each one carries.
    WireArray<Ptr<OptionMonsterSkillStatusModel>> Statuses;
    int32_t WincePoint = 0;
    ElementalType ElementalType1{};
    ElementalType ElementalType2{};
    ElementalType ElementalType3{};
    int32_t AttackId = 0;
    WireArray<int32_t> AttackActionIds;
    // The order matters: an effect's position here selects its value and duration in a status.
    WireArray<int32_t> AdditionalEffectIds;
    WireArray<int32_t> BulletIds;
    /// Attacks after which the monster stays.
    WireArray<int32_t> NoVanishmentAttackIds;
    // The `Base` fields have counterparts in the status. The status's getters do not read them, so
    // changing a base value here leaves the numbers that combat gets from a status as they were.
    int32_t BaseMaxCharge = 0;
    int32_t BaseBreakPoint = 0;
    int32_t BaseAttackPower = 0;
    int32_t BaseElementalPower1 = 0;
    int32_t BaseElementalPower2 = 0;
    int32_t BaseElementalPower3 = 0;
    int32_t BaseCoolTime = 0;
    WireArray<int32_t> AdditionalEffectBaseValues;
    WireArray<int32_t> AdditionalEffectBaseDurations;
    float BaseVanishWaitTime = 0;

    // Null when no status carries that step.
    Ptr<OptionMonsterSkillStatusModel> SkillStatus(int32_t limitBreakStep) const;
};

/// The values of an option monster's skill at one limit-break step. The two arrays are parallel to the skill's
/// `AdditionalEffectIds`.
struct OptionMonsterSkillStatusModel final : Model, ISkillModel {
    // Matched with `OptionMonsterSkillId` to find the owning skill; the other getters that go
    // through `Skill` depend on it.
    int64_t SkillId = 0;
    int32_t LimitBreakStep = 0;
    // May be shorter than the effect list; a missing entry counts as zero, as it does for the
    // durations.
    WireArray<int32_t> AdditionalEffectValues;
    int32_t MaxCharge = 0;
    int32_t CoolTime = 0;
    int32_t AttackPower = 0;
    int32_t ElementalPower1 = 0;
    int32_t ElementalPower2 = 0;
    int32_t ElementalPower3 = 0;
    int32_t BreakPoint = 0;
    float VanishWaitTime = 0;
    WireArray<int32_t> AdditionalEffectDurations;

    // Searches the database at each call.
    Ptr<OptionMonsterSkillModel> OptionMonsterSkill() const;

    /// The same, but remembered once found.
    Ptr<OptionMonsterSkillModel> Skill() const;

    SkillModelType GetSkillModelType() const override { return SkillModelType::OptionMonsterAction; }
    // The skill's id and not one of the status's own, so all steps of a skill give the same
    // answer.
    int64_t SkillModelId() const override { return Skill()->OptionMonsterSkillId; }
    std::string GetName() const override { return Skill()->Name; }
    int32_t GetAttackId() const override { return Skill()->AttackId; }
    // The reference points into the skill's record, which this status does not keep alive. It must
    // not be used after the skill is gone; the same holds for the effect and bullet ids.
    const IdList& GetAttackActionIds() const override { return Skill()->AttackActionIds; }
    const IdList& GetAdditionalEffectIds() const override { return Skill()->AdditionalEffectIds; }
    std::optional<AdditionalEffectModelOverrideInfo> GetAdditionalEffectOverrideInfo(int32_t effectId) const override;
    const IdList& GetBulletIds() const override { return Skill()->BulletIds; }
    int32_t GetAttackRange() const override { return Skill()->Range; }
    AttackType GetAttackType() const override { return Skill()->AttackType; }
    // Taken from the status, as power changes with the step. The element powers and break point do
    // likewise, while the element types and wince point are the skill's.
    int32_t GetAttackPower() const override { return AttackPower; }
    ElementalType GetElementType1() const override { return Skill()->ElementalType1; }
    ElementalType GetElementType2() const override { return Skill()->ElementalType2; }
    ElementalType GetElementType3() const override { return Skill()->ElementalType3; }
    int32_t GetElementPower1() const override { return ElementalPower1; }
    int32_t GetElementPower2() const override { return ElementalPower2; }
    int32_t GetElementPower3() const override { return ElementalPower3; }
    int32_t GetBreakPoint() const override { return BreakPoint; }
    int32_t GetWincePoint() const override { return Skill()->WincePoint; }

private:
    mutable Weak<OptionMonsterSkillModel> m_Skill; // the skill owns its statuses
};

/// How a skill improves with limit breaks.
struct OptionMonsterSkillUpgradeModel final : Model {
    int64_t OptionMonsterSkillId = 0;
    WireArray<Ptr<OptionMonsterSkillUpgradeDetailModel>> Details;

    // All details of exactly that step, not the sum of the steps up to it; empty when there are
    // none.
    std::vector<Ptr<OptionMonsterSkillUpgradeDetailModel>> GetEquipmentDetailForStep(int32_t limitBreakStep) const;
};

/// One such improvement.
struct OptionMonsterSkillUpgradeDetailModel final : Model {
    int32_t LimitBreakStep = 0;
    OptionMonsterSkillUpgradeCategory Category{};
    int32_t Value = 0;
};

} // namespace Velk
