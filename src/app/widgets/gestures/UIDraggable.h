#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Velk {

/// Lets the player drag an element, or a translucent copy of it. The gesture also goes on to the handlers above, so a
/// scroll view behind it keeps working.
class UIDraggable : public UIComponent, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// The parent of the dragged object during a drag.
    void SetDragArea(const Handle<RectTransform>& area) { m_DragArea = area; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIDraggable);
    bool IsPastThreshold(Vector2 travel) const;
    void PickUp();
    void Drop();

    bool m_ResetPositionOnRelease = false;
    bool m_DragClone = true;
    float m_CloneTransparency = 0.6f;
    Vector2 m_DragStartThreshold;
    /// When off, only travel in the direction of the threshold's sign counts.
    bool m_VerticalThresholdAbsolute = true;
    bool m_HorizontalThresholdAbsolute = true;
    Handle<RectTransform> m_MoveRectTransform;
    Handle<RectTransform> m_DragArea;

    Vector2 m_DefaultPosition;
    Handle<SceneObject> m_DefaultParent;
    Handle<RectTransform> m_DragTransform;
};

} // namespace Velk
