/*
 * Registers the fields of the records behind limit breaks, prices and upgrade details, and answers
 * two lookups over them: the price at a step and the skill that a detail raises.
 */
#include "data/equipment/UpgradeRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_RECORD(AvailableLimitBreakMaterialModel, LimitBreakMaterialType, Cost);
VELK_RECORD(LimitBreakCostModel, CostNum, CostMoney);
VELK_RECORD(EquipmentPriceModel, LimitBreak, Price);
VELK_RECORD(EquipmentUpgradeDetailModel, LimitBreakStep, Category, Values);

int32_t PriceAtStep(const WireArray<Ptr<EquipmentPriceModel>>& prices, int32_t limitBreakStep) {
    const auto price = FindSingleBy(prices, &EquipmentPriceModel::LimitBreak, limitBreakStep);
    return price ? price->Price : 0;
}

Ptr<PassiveSkillModel> EquipmentUpgradeDetailModel::FindRaisedSkill(
    const std::vector<Ptr<PassiveSkillModel>>& skills) const {
    // Values starts with a skill id in this category, so the test comes before Values is read; a
    // PassiveSkillLevelDown detail gives null too.
    if (Category != EquipmentUpgradeCategory::PassiveSkillLevelUp) {
        return nullptr;
    }
    return FindBy(skills, &PassiveSkillModel::PassiveSkillId, Values.at(0));
}

} // namespace Velk
