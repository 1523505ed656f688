/*
 * Publishes an element and its value as two separately bound properties.
 */
#include "outgame/lists/icons/ElementValueViewModel.h"

namespace Velk {

VELK_REGISTER(ElementValueViewModel) {}

void ElementValueViewModel::Setup(ElementalType element, int32_t value) {
    m_Type.Set(element);
    m_Value.Set(value);
}

} // namespace Velk
