/*
 * Shows the time left until a target on the server's clock and raises OnComplete once when it is
 * reached. SetTime stores the target and rearms the completion, and UpdateStep does the rest.
 */
#include "app/widgets/time/UIRemainTime.h"

#include "app/shell/GameManager.h"
#include "net/session/ServerTime.h"

namespace Velk {

VELK_REGISTER(UIRemainTime) {
    VELK_FIELDS(m_TargetText, m_ZeroTimeType, m_OnlySingleTimeUnit, m_TimeFormatType);
    VELK_METHODS(SetTime);
}

void UIRemainTime::SetTime(DateTime targetTime) {
    m_TargetTime = targetTime;
    m_IsInvokedComplete = false;
    // Refreshes the text at once; for a target already past, OnComplete can fire before SetTime
    // returns.
    UpdateStep();
}

void UIRemainTime::UpdateStep() {
    // A target of zero ticks counts as none, so it neither writes a text nor completes.
    if (!GameManager::IsValid() || m_TargetTime.Ticks() == 0)
        return;
    const TimeSpan left = m_TargetTime - GameManager::I()->GetServerTime()->Get();
    if (m_TargetText)
        m_TargetText->SetText(TimeSpanExtension::GetText(left, m_ZeroTimeType, FormatType()));
    // Marked first, so that a listener can start the next countdown.
    if (TimeSpanExtension::IsZero(left) && !std::exchange(m_IsInvokedComplete, true))
        OnComplete();
}

TimeFormatType UIRemainTime::FormatType() const {
    if (m_TimeFormatType != TimeFormatType::None)
        return m_TimeFormatType;
    return m_OnlySingleTimeUnit ? TimeFormatType::SingleUnit : TimeFormatType::MultiUnit;
}

} // namespace Velk
