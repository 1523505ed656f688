#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

/// A window that is only a background picture, with an effect if it has one.
class UIWindowBG final : public UIWindowBase {
public:
    Handle<UITransitionAnimationController> Animation() { return WindowAnimation(); }
    /// Hides the picture.
    void Setup() { m_BG->GetSceneObject()->SetActive(false); }
    void ShowBG();
    void HideBG();
    void PlayEffect(bool isOneShot);
    void StopEffect(bool isClear);

private:
    VELK_REFLECT(UIWindowBG);

    Handle<RawImage> m_BG;
    Handle<UIEffectController> m_Effect;
};

} // namespace Velk
