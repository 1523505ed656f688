#pragma once

#include "engine/ui/graphics/Masks.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/core/Locker.h"

namespace Velk {

/// While it is enabled, the soft edges of all rectangle masks fade only on the chosen sides.
class UIRectMaskSoftnessController : public Component {
public:
    static constexpr const char* CUSTOM_UI_DEFAULT = "Velk/UI/Custom-UI-Default";

    void Setup();

protected:
    void WhenEnabled() override { Setup(); }
    void WhenDisabled() override;

private:
    VELK_REFLECT(UIRectMaskSoftnessController);

    bool m_ApplyLeft = true;
    bool m_ApplyRight = true;
    bool m_ApplyTop = true;
    bool m_ApplyBottom = true;
    Ptr<LockHandle> m_CanvasShaderLockHandle;
};

/// Narrows a mask's soft edges as its list comes to the bottom, so that the last items are not faded.
class UIBottomSideScrollSoftnessMaskController : public Component {
public:
    void OnValueChange(Vector2 normalizedPosition);

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIBottomSideScrollSoftnessMaskController);

    Handle<ScrollRect> m_Scroll;
    Handle<RectMask> m_Rect;
    /// Negative for the mask's own.
    int m_MaxHeightSoftness = -1;
    int m_MaxWidthSoftness = -1;
};

} // namespace Velk
