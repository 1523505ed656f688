/*
 * Registers the records of companion monsters and their upgrade rules, and derives texts, icon
 * names and coefficients from them. A companion refers to its monster, hate and skill by id and
 * looks them up in the Database when asked, while its AI settings hang directly on it. The
 * limit-break step is not part of the master record, so callers pass it in to get the matching
 * skill text or evaluation coefficient.
 */
#include "data/monsters/OptionMonsterModel.h"

#include "data/battle/BattleRecords.h"
#include "data/equipment/UpgradeRecords.h"
#include "data/items/GeneralItemParams.h"
#include "data/monsters/MonsterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_RECORD(OptionMonsterModel, OptionMonsterId, Name, IndexNo, MonsterId, IconId, Rarity, Radius, ScaleFactor, Role,
            Price, BaseAttack, ElementalType, BaseElementalPoint, BaseEvaluation, OptionMonsterSkillId, HateId,
            OptionMonsterAi)
    .Key("OptionMonsterId");
VELK_RECORD(OptionMonsterAiModel, OptionMonsterAiId, AiId, BattleRange, SearchRange, PersonalSpace, FieldOfView)
    .Key("OptionMonsterAiId");
// Has no key, being fetched as one shared object through Database::OptionMonsterUpgradeData().
VELK_RECORD(OptionMonsterUpgradeDataModel, OptionMonsterRarityDependences, OptionMonsterLimitBreakDependences,
            GradeDependences, MaxLimitBreakStep, SameElementalTypeBonus, UpgradeMaterialMatchingBonus,
            MonsterStatusConstants, AvailableLimitBreakMaterials, LimitBreakMoneyCostCoefficient,
            LimitBreakMoneyCostExponentialBase, SubtractionOperatorUpgradeCategories);
VELK_RECORD(OptionMonsterRarityDependenceModel, Rarity, OptionMonsterLimitBreakDependences).Key("Rarity");
// Has no key either: a step's row is found by scanning the array of the rarity row that holds it.
VELK_RECORD(OptionMonsterLimitBreakDependenceModel, LimitBreakStep, LimitBreakCost, EvaluationCoefficient,
            PriceCoefficient);

Ptr<MonsterModel> OptionMonsterModel::Monster() const {
    return Database::I().Monsters().FindByKey(MonsterId);
}

Ptr<HateModel> OptionMonsterModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

Ptr<OptionMonsterSkillModel> OptionMonsterModel::OptionMonsterSkill() const {
    return Database::I().OptionMonsterSkills().FindByKey(OptionMonsterSkillId);
}

int32_t OptionMonsterModel::GetMotionId() const {
    const auto monster = Monster();
    return monster ? monster->GetMotionId() : 0;
}

int32_t OptionMonsterModel::MaxLimitBreakStep() const {
    // Master data without the upgrade table has no limit break.
    const auto upgrade = Database::I().OptionMonsterUpgradeData();
    return upgrade ? upgrade->MaxLimitBreakStep : 0;
}

std::string OptionMonsterModel::GetBehaveSettingAssetName() const {
    return "";
}

std::string OptionMonsterModel::SkillDescription(int32_t limitBreakStep) const {
    const auto skill = OptionMonsterSkill();
    if (!skill) {
        return "";
    }
    const auto status = skill->SkillStatus(limitBreakStep);
    // Without values the description is returned as written, so any placeholders in it stay
    // visible instead of reaching the formatter.
    if (!status || status->AdditionalEffectValues.empty()) {
        return skill->Description;
    }
    // FormatValues takes a vector of Value, so the step's numbers are converted first; their order
    // decides which placeholder each one fills.
    const std::vector<Value> values(status->AdditionalEffectValues.begin(), status->AdditionalEffectValues.end());
    return FormatValues(skill->Description, values);
}

std::string OptionMonsterModel::GetIconName() const {
    // Built from the id alone, so it works even if the monster is not registered. The id is padded
    // to four digits: 57 gives icn_mon0057_005.
    return Format("icn_mon{0:D4}_005", MonsterId);
}

Ptr<GeneralItemModel> OptionMonsterModel::CreateAsGeneralItem() {
    return GeneralItemParamAsOptionMonsterModel::Create(this, /*count*/ 1, /*level*/ 1, /*limitBreakStep*/ 0);
}

bool OptionMonsterUpgradeDataModel::IsSubtractionCategory(OptionMonsterSkillUpgradeCategory category) const {
    return SubtractionOperatorUpgradeCategories.Contains(category);
}

float OptionMonsterUpgradeDataModel::GetLimitBreakEvaluationCoefficient(int32_t limitBreakStep, Rarity rarity) const {
    // Goes through all rows of the rarity and takes the first that lists the step. If one row held
    // steps 0 to 2 and a second row of the same rarity held step 3, asking for 3 would pass over
    // the first and answer from the second. The step list directly on the upgrade data is not
    // consulted.
    for (const auto& byRarity :
         FindAllBy(OptionMonsterRarityDependences, &OptionMonsterRarityDependenceModel::Rarity, rarity)) {
        if (const auto byStep = FindBy(byRarity->OptionMonsterLimitBreakDependences,
                                       &OptionMonsterLimitBreakDependenceModel::LimitBreakStep, limitBreakStep)) {
            return byStep->EvaluationCoefficient;
        }
    }
    return 0;
}

} // namespace Velk
