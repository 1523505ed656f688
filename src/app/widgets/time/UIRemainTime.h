#pragma once

#include "app/widgets/time/TimeText.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

/// Counts down to a moment on the server's clock.
class UIRemainTime final : public Component {
public:
    void SetTime(DateTime targetTime);
    bool IsInvokedComplete() const { return m_IsInvokedComplete; }

    /// Once for each SetTime, when the time is up.
    Action<> OnComplete;

private:
    VELK_REFLECT(UIRemainTime);
    void UpdateStep() override;
    TimeFormatType FormatType() const;

    Handle<Text> m_TargetText;
    ZeroTimeType m_ZeroTimeType = ZeroTimeType::Complete;
    /// Counts only when the format type is None.
    bool m_OnlySingleTimeUnit = false;
    TimeFormatType m_TimeFormatType = TimeFormatType::None;
    DateTime m_TargetTime;
    bool m_IsInvokedComplete = false;
};

} // namespace Velk
