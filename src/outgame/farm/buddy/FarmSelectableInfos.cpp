/*
 * Answers whether a mount-monster list entry can be chosen or focused, and keeps its selection
 * flag and number in step with its change event.
 */
#include "outgame/farm/buddy/FarmSelectableInfos.h"

namespace Velk {

std::string FarmSelectableMountMonsterInfo::CantSelectDescription() const {
    if (CanSelect())
        return {};
    // Reached only with a condition set, since CanSelect is true without one.
    return m_AdditonalCondition->DisplayOverlayText().value_or("");
}

bool FarmSelectableMountMonsterInfo::CanFocus() const {
    if (!m_AdditonalCondition)
        return true;
    const std::optional<std::string> text = m_AdditonalCondition->DisplayOverlayText();
    return !text || text->empty();
}

void FarmSelectableMountMonsterInfo::Select(int32_t myCount) {
    m_Count = myCount;
    m_IsSelect = true;
    // Raised last, so listeners read the new number and flag.
    onValueChanged(Ptr<FarmSelectableMountMonsterInfo>(this));
}

void FarmSelectableMountMonsterInfo::UnSelect() {
    m_IsSelect = false;
    m_Count = 0;
    onValueChanged(Ptr<FarmSelectableMountMonsterInfo>(this));
}

} // namespace Velk
