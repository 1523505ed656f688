/*
 * SetMax can pull a value down but leaves it alone when the maximum rises, so an earlier cap
 * stays.
 */
#include "combat/status/RangeValues.h"

namespace Velk {

void RangeInt::SetMax(int max) {
    m_Max = max;
    if (m_Value > max)
        m_Value = max;
}

void RangeOffsetInt::SetMax(int max) {
    m_Max = max;
    if (m_Value > max)
        m_Value = max;
}

void RangeOffsetInt::Reset(int max) {
    m_Value = max;
    m_Max = max;
    m_MaxOffset = 0;
}

} // namespace Velk
