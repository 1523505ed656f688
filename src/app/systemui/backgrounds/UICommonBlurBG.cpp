/*
 * Registers the overlay image, which must be set before SetEnableColorImage is called.
 */
#include "app/systemui/backgrounds/UICommonBlurBG.h"

namespace Velk {

VELK_REGISTER(UICommonBlurBG) {
    VELK_FIELDS(m_ColorImage);
}

} // namespace Velk
