/*
 * Turns on child sizing and expansion for both axes in one shared constructor; the axis argument
 * only chooses between row and column.
 */
#include "app/widgets/layouts/LayoutGroups.h"

namespace Velk {

VELK_REGISTER(ScalableHorizontalLayoutGroup) {}
VELK_REGISTER(ScalableVerticalLayoutGroup) {}
VELK_REGISTER(SimpleVerticalLayoutGroup) {}

ScalableHorizontalOrVerticalLayoutGroup::ScalableHorizontalOrVerticalLayoutGroup(int mainAxis)
    : LinearLayoutGroup(mainAxis) {
    m_ChildControlWidth = m_ChildControlHeight = true;
    m_ChildForceExpandWidth = m_ChildForceExpandHeight = true;
}

} // namespace Velk
