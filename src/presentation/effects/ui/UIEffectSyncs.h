#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

/// Plays an effect for as long as this component is active.
class UIEffectControllerSyncActive : public Component {
protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(UIEffectControllerSyncActive);

    Handle<UIEffectController> m_Controller;
};

/// Shows the effect beside it while the canvas groups above are opaque enough: by playing and stopping it, or by
/// resuming and pausing it.
class UIEffectControllerSyncCanvasGroupAlpha : public Component {
protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(UIEffectControllerSyncCanvasGroupAlpha);

    void AfterFrameStep() override;
    bool IsVisible() const;
    void Show(bool visible);
    void StopReleased();

    float m_Threshold = 0.5f;
    bool m_HandlingPauseResume = false;
    Handle<UIEffectController> m_Controller;
    std::vector<Handle<CanvasGroup>> m_ParentCanvasGroup;
    bool m_IsShown = false;
    Subscription m_ReleasedWhilePaused;
};

} // namespace Velk
