/*
 * Ties a UIEffectController to what the user can see. One component follows its own enabling and
 * disabling. The other compares the combined alpha of the canvas groups above with a threshold
 * after each frame, and acts only when the result changes.
 */
#include "presentation/effects/ui/UIEffectSyncs.h"

namespace Velk {

VELK_REGISTER(UIEffectControllerSyncActive) {
    VELK_FIELDS(m_Controller);
}

VELK_REGISTER(UIEffectControllerSyncCanvasGroupAlpha) {
    VELK_FIELDS(m_Threshold, m_HandlingPauseResume);
}

void UIEffectControllerSyncActive::WhenEnabled() {
    if (m_Controller)
        m_Controller->Play();
}

void UIEffectControllerSyncActive::WhenDisabled() {
    if (m_Controller)
        m_Controller->Stop(/*clear=*/true);
}

void UIEffectControllerSyncCanvasGroupAlpha::WhenStarted() {
    m_Controller = GetComponent<UIEffectController>();
    m_ParentCanvasGroup = GetComponentsInParent<CanvasGroup>();
    // Applied once without a comparison, so that the effect matches the alpha from the start.
    Show(IsVisible());
}

void UIEffectControllerSyncCanvasGroupAlpha::AfterFrameStep() {
    if (IsVisible() != m_IsShown)
        Show(!m_IsShown);
}

// The alphas multiply, as nested groups do on screen: 0.8 and 0.6 give 0.48, which is hidden at a
// threshold of 0.5. An alpha equal to the threshold is hidden too, and a group that is gone counts
// as opaque.
bool UIEffectControllerSyncCanvasGroupAlpha::IsVisible() const {
    float alpha = 1;
    for (const Handle<CanvasGroup>& group : m_ParentCanvasGroup)
        alpha *= group ? group->Alpha() : 1;
    return alpha > m_Threshold;
}

// With m_HandlingPauseResume set, showing only resumes, so something else has to start the effect
// the first time.
void UIEffectControllerSyncCanvasGroupAlpha::Show(bool visible) {
    m_IsShown = visible;
    if (!m_HandlingPauseResume) {
        visible ? m_Controller->Play() : m_Controller->Stop(/*clear=*/true);
    } else if (visible) {
        // The subscription serves only the time of the pause.
        m_ReleasedWhilePaused.Dispose();
        m_Controller->Resume();
    } else {
        // Subscribed before the pause, so that a release of the instance while it is hidden ends
        // in a clearing stop.
        if (const EffectLease& effect = m_Controller->GetEffectHandler())
            m_ReleasedWhilePaused =
                effect->OnRelease.Subscribe(this, &UIEffectControllerSyncCanvasGroupAlpha::StopReleased);
        m_Controller->Pause(/*keepActive=*/false);
    }
}

void UIEffectControllerSyncCanvasGroupAlpha::StopReleased() {
    if (m_Controller)
        m_Controller->Stop(/*clear=*/true);
}

} // namespace Velk
