#pragma once

#include "engine/ui/graphics/Image.h"

namespace Velk {

/// The blurred background of popups, whose colour overlay can be switched off.
class UICommonBlurBG final : public Component {
public:
    void SetEnableColorImage(bool enable) { m_ColorImage->SetEnabled(enable); }

private:
    VELK_REFLECT(UICommonBlurBG);

    Handle<Image> m_ColorImage;
};

} // namespace Velk
