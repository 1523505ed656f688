/*
 * Turns a badge record, a flag or a plain count into the bound properties of a badge, setting the
 * count and its overflow mark together.
 */
#include "outgame/notifications/UINotificationBadgeViewModel.h"

#include "data/boot/CommonResourceModel.h"

namespace Velk {

void UINotificationBadgeViewModel::Setup(const Ptr<BadgeModel>& badge) {
    if (!badge) {
        m_Enable.Set(false);
        return;
    }
    m_Enable.Set(badge->Enable);
    m_IsExclamation.Set(badge->IsExclamation());
    m_IsNumber.Set(badge->IsNumber());
    if (m_IsNumber.Get()) {
        SetCount(badge->Count);
    }
}

void UINotificationBadgeViewModel::SetupExclamation(bool active) {
    m_Enable.Set(active);
    m_IsExclamation.Set(active);
    m_IsNumber.Set(false);
}

void UINotificationBadgeViewModel::SetupNumber(int count) {
    // Negative counts hide the badge as well.
    m_Enable.Set(count > 0);
    m_IsExclamation.Set(false);
    m_IsNumber.Set(true);
    SetCount(count);
}

void UINotificationBadgeViewModel::SetCount(int count) {
    m_Count.Set(count);
    // The count keeps its real value: 99 is no overflow, 100 is.
    m_Overflow.Set(count > MAX_NOTIFICATION);
}

} // namespace Velk
