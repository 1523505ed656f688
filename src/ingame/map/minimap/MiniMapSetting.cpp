/*
 * Registers the picture size, field size and offset for reflection.
 */
#include "ingame/map/minimap/MiniMapSetting.h"

namespace Velk {

VELK_REGISTER(MiniMapSetting) {
    VELK_FIELDS(m_UIImageSize, m_FieldSize, m_OffsetPos);
}

} // namespace Velk
