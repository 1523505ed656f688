#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

/// Shows a renderer inside a UI, which canvas groups cannot fade, only while those above it are opaque enough.
class RendererSyncCanvasGroupAlpha : public Component {
protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(RendererSyncCanvasGroupAlpha);
    /// Groups do not announce their alpha, so it is read once all fades of the frame have run.
    void AfterFrameStep() override { Refresh(); }
    void Refresh();

    Handle<Renderer> m_Target;
    float m_Threshold = 0.5f;

    std::vector<Handle<CanvasGroup>> m_ParentCanvasGroup;
};

} // namespace Velk
