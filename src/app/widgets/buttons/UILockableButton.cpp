/*
 * Stores a lock flag and tints the images and raw images found in the children to show it.
 */
#include "app/widgets/buttons/UILockableButton.h"

#include "assets/ui/ColorSets.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UILockableButton) {
    VELK_FIELDS(m_IsLocking);
    VELK_METHODS(SetIsLocking);
}

void UILockableButton::SetIsLocking(bool isLocking) {
    m_IsLocking = isLocking;
    // Unlocking sets white; colours the images had before are not restored.
    const Color tint = isLocking ? ColorPalettes::GRAY : Color::White();
    for (const Handle<Image>& image : GetComponentsInChildren<Image>()) {
        image->SetColor(tint);
    }
    for (const Handle<RawImage>& image : GetComponentsInChildren<RawImage>()) {
        image->SetColor(tint);
    }
}

} // namespace Velk
