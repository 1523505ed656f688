/*
 * Copies one skill change, or one pair of items before and after, into the bound properties of a
 * single row. Each Setup is a one-time copy that keeps no link to its source, so a changed source
 * shows only after Setup runs again.
 */
#include "outgame/limitbreak/UpgradeOptionMonsterRowViewModels.h"

#include "data/items/GeneralItemModel.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"

namespace Velk {

VELK_REGISTER(UpgradeOptionMonsterSkillDetailViewModel) {}
VELK_REGISTER(UpgradeOptionMonsterProductionFrameViewModel) {}

void UpgradeOptionMonsterSkillDetailViewModel::Setup(const UpgradeOptionMonsterDetail& line) {
    m_Description.Set(line.Description);
    m_HasValueUpdate.Set(line.HasValue);
    m_CurrentValue.Set(line.CurrentValue);
    m_NextValue.Set(line.NextValue());
}

void UpgradeOptionMonsterProductionFrameViewModel::Setup(const Ptr<GeneralItemModel>& before,
                                                         const Ptr<GeneralItemModel>& after, int32_t index,
                                                         const std::string& beforeText, const std::string& afterText) {
    if (!after) {
        m_ProductionName.Set(before ? GeneralItemModelExtensions::GetName(*before) : std::string());
        m_IsValueChanged.Set(false);
        return;
    }
    m_IsValueChanged.Set(true);
    m_IsNewProductionItem.Set(!before);
    if (!before) {
        m_ProductionName.Set(GeneralItemModelExtensions::GetName(*after));
        return;
    }
    m_ProductionName.Set(GeneralItemModelExtensions::GetName(*before));
    // A text given by the caller replaces the count: with a Count of 5 and an empty text the row
    // shows "5".
    m_BeforePerformance.Set(!beforeText.empty() ? beforeText : std::to_string(before->Count));
    m_AfterPerformance.Set(!afterText.empty() ? afterText : std::to_string(after->Count));
    // Counted from 0, so row 0 stays plain, row 1 is tinted and row 2 is plain again.
    m_IsFrameColorActive.Set(index % 2 == 1);
}

} // namespace Velk
