#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Velk {

/// Reports, with its length in pixels, a drag that ends far enough from its press. A diagonal counts as vertical.
class SwipeHandler : public Component, public IDragHandler, public IEndDragHandler {
public:
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent& event) override;

    Action<float> onSwipeLeft;
    Action<float> onSwipeRight;
    Action<float> onSwipeUp;
    Action<float> onSwipeDown;

private:
    VELK_REFLECT(SwipeHandler);

    float m_Threshold = 100;
};

} // namespace Velk
