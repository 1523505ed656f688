/*
 * Forwards visibility changes of the renderer on the same object to a weakly held handler. It
 * subscribes on creation, and changes that come while there is no handler are dropped, not kept
 * for later.
 */
#include "actors/appearance/RendererVisibilityEventReceiver.h"

#include "engine/render/Renderer.h"

namespace Velk {

VELK_REGISTER(RendererVisibilityEventReceiver) {}

void RendererVisibilityEventReceiver::WhenCreated() {
    if (const Handle<Renderer> renderer = GetComponent<Renderer>())
        m_OnVisibilityChanged =
            renderer->onVisibilityChanged.Subscribe(this, &RendererVisibilityEventReceiver::OnVisibilityChanged);
}

void RendererVisibilityEventReceiver::OnVisibilityChanged(bool visible) {
    if (!m_Handler)
        return;
    if (visible)
        m_Handler->OnVisible();
    else
        m_Handler->OnInvisible();
}

} // namespace Velk
