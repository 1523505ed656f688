/*
 * Registers the screen's style, scale, offset and display fields with the engine.
 */
#include "framework/debuggui/DebugGameScreen.h"

namespace Nivora::Debugs {

VELK_REGISTER(DebugGameScreen) {
    VELK_FIELDS(m_Style, m_GridWidthScale, m_GridHeightScale, m_SyncButtonOffsetWithPadding, m_IsDisplay);
}

} // namespace Nivora::Debugs
