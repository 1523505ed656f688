/*
 * Registers the clip list under its field name, so that the asset's data can fill it.
 */
#include "outgame/breeding/hatching/MountTypeAnimation.h"

namespace Velk {

VELK_REGISTER(MountTypeAnimation) {
    VELK_FIELDS(m_Clips);
}

} // namespace Velk
