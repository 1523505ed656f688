#pragma once

#include "data/RecordsFwd.h"
#include "data/equipment/EquipmentEnums.h"
#include "data/items/ItemEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A kind of limit-break material that may be used, and how many of it.
struct AvailableLimitBreakMaterialModel final : Model {
    Velk::LimitBreakMaterialType LimitBreakMaterialType{};
    int32_t Cost = 0;
};

/// The materials and money that a limit break takes.
struct LimitBreakCostModel final : Model {
    int32_t CostNum = 0;
    int32_t CostMoney = 0;
};

/// The sell price at one limit-break step.
struct EquipmentPriceModel final : Model {
    int32_t LimitBreak = 0;
    int32_t Price = 0;
};

/// One thing that reaching a limit-break step changes.
struct EquipmentUpgradeDetailModel final : Model {
    int32_t LimitBreakStep = 0;
    EquipmentUpgradeCategory Category{};
    /// For `PassiveSkillLevelUp`, the first is the id of the skill.
    WireArray<int32_t> Values;

    /// The one of `skills` that this detail levels up, or null.
    Ptr<PassiveSkillModel> FindRaisedSkill(const std::vector<Ptr<PassiveSkillModel>>& skills) const;
};

/// The price at that step, or 0 when none is listed. Throws when the step is listed twice.
int32_t PriceAtStep(const WireArray<Ptr<EquipmentPriceModel>>& prices, int32_t limitBreakStep);

} // namespace Velk
