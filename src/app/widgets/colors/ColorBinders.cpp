/*
 * Registers the colour binders and the converter, with the fields two of them expose.
 */
#include "app/widgets/colors/ColorBinders.h"

namespace Velk {

VELK_REGISTER(DynamicGraphcColorDefineBinder) {}

VELK_REGISTER(DynamicGraphicColorToggleBinder) {
    VELK_FIELDS(m_On, m_Off);
}

VELK_REGISTER(IntToColorSetColorConverter) {
    VELK_FIELDS(m_ColorSet);
}

} // namespace Velk
