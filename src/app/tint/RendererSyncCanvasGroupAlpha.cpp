/*
 * Multiplies the alphas of the canvas groups found at the start, and enables the target only while
 * the product is above the threshold.
 */
#include "app/tint/RendererSyncCanvasGroupAlpha.h"

namespace Velk {

VELK_REGISTER(RendererSyncCanvasGroupAlpha) {
    VELK_FIELDS(m_Target, m_Threshold);
}

void RendererSyncCanvasGroupAlpha::WhenStarted() {
    m_ParentCanvasGroup = GetComponentsInParent<CanvasGroup>();
    Refresh();
}

void RendererSyncCanvasGroupAlpha::Refresh() {
    float alpha = 1;
    for (const Handle<CanvasGroup>& group : m_ParentCanvasGroup) {
        // A group that is gone counts as opaque.
        alpha *= group ? group->Alpha() : 1;
    }
    if (m_Target) {
        m_Target->SetEnabled(alpha > m_Threshold);
    }
}

} // namespace Velk
