/*
 * Turns a bound number into a flag for the deriving binder's OnFlagChanged.
 */
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

VELK_REGISTER(FlagBinder) {
    VELK_FIELDS(_inverse);
}

VELK_REGISTER(ComparingBinder) {
    VELK_FIELDS(m_value, m_comparativeType, m_inverse);
}

void ComparingBinder::OnValueChanged(const int& value) {
    // The != negates when m_inverse is set: Equal with m_value 3 and value 3 holds, but passes
    // false if inverted.
    OnFlagChanged(ComparativeTypeExtention::CompareTo(m_comparativeType, m_value, value) != m_inverse);
}

} // namespace Nivora::DataBinding
