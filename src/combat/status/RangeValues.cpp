#include "combat/status/RangeValues.h"

#include "combat/status/StatusRevision.h"

namespace Velk {

void RangeInt::SetValue(int value) {
    m_RawValue = value;
    m_Value = value > m_Max ? m_Max : value < m_Min ? m_Min : value;
}

void RangeInt::SetMax(int max) {
    m_Max = max;
    if (m_Value > max)
        m_Value = max;
}

void RangeInt::Reset(int current, int max, int min) {
    m_Max = max;
    m_Min = min;
    SetValue(current);
}

void RangeFloat::SetValue(float value) {
    m_RawValue = value;
    m_Value = value > m_Max ? m_Max : value < m_Min ? m_Min : value;
    StatusRevision::Raise();
}

void RangeFloat::Reset(float current, float max, float min) {
    m_Max = max;
    m_Min = min;
    SetValue(current);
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
