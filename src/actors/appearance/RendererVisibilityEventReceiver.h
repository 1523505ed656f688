#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Hears a renderer come on screen and leave it.
class IRendererVisibiltyHandler {
public:
    virtual ~IRendererVisibiltyHandler() = default;

    virtual void OnVisible() = 0;
    virtual void OnInvisible() = 0;
};

/// Passes the on-screen and off-screen notices of the renderer beside it to a handler.
class RendererVisibilityEventReceiver final : public Component {
public:
    void SetHandler(Weak<IRendererVisibiltyHandler> handler) { m_Handler = std::move(handler); }

protected:
    void WhenCreated() override;

private:
    void OnVisibilityChanged(bool visible);

    Weak<IRendererVisibiltyHandler> m_Handler;
    Subscription m_OnVisibilityChanged;
};

} // namespace Velk
