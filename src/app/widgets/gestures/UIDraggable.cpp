/*
 * Carries an element or its copy along with the pointer, and sends each gesture event on to the
 * handlers above. OnDrag at first only tests the travel; once past the threshold, PickUp sets
 * m_DragTransform, and later events move that object until Drop clears it. OnBeginDrag has to come
 * first, since it records the parent used both for sending events up and for putting the element
 * back.
 */
#include "app/widgets/gestures/UIDraggable.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/UIEvents.h"

namespace Velk {

VELK_REGISTER(UIDraggable) {
    VELK_FIELDS(m_ResetPositionOnRelease, m_DragClone, m_CloneTransparency, m_DragStartThreshold,
                m_VerticalThresholdAbsolute, m_HorizontalThresholdAbsolute, m_MoveRectTransform, m_DragArea);
}

void UIDraggable::WhenCreated() {
    if (!m_MoveRectTransform) {
        m_MoveRectTransform = GetRectTransform();
    }
}

void UIDraggable::OnBeginDrag(PointerEvent& event) {
    // Recorded before PickUp can move the element under the drag area, where the parents above it
    // may be others.
    m_DefaultParent = m_MoveRectTransform->GetSceneObject()->Parent();
    UIEvents::SendUp(m_DefaultParent, &IBeginDragHandler::OnBeginDrag, event);
}

void UIDraggable::OnDrag(PointerEvent& event) {
    if (m_DragTransform) {
        // Without a local point for the pointer, the object keeps its last position.
        if (const std::optional<Vector2> pointer = m_DragArea->ScreenToLocal(event.position, event.PressCamera())) {
            m_DragTransform->SetLocalPosition({pointer->x, pointer->y, m_DragTransform->LocalPosition().z});
        }
    } else if (IsPastThreshold(event.position - event.pressPosition)) {
        PickUp();
    }
    UIEvents::SendUp(m_DefaultParent, &IDragHandler::OnDrag, event);
}

void UIDraggable::OnEndDrag(PointerEvent& event) {
    if (m_DragTransform) {
        Drop();
    }
    UIEvents::SendUp(m_DefaultParent, &IEndDragHandler::OnEndDrag, event);
}

bool UIDraggable::IsPastThreshold(Vector2 travel) const {
    const auto isPast = [&](int axis, bool isAbsolute) {
        // With a threshold of -30 and absolute off, a travel of -40 passes, since 40 > 30 and the
        // product is positive, while 40 fails on the sign. With absolute on, both pass.
        return std::abs(travel[axis]) > std::abs(m_DragStartThreshold[axis]) &&
               (isAbsolute || travel[axis] * m_DragStartThreshold[axis] > 0);
    };
    return isPast(0, m_HorizontalThresholdAbsolute) || isPast(1, m_VerticalThresholdAbsolute);
}

void UIDraggable::PickUp() {
    m_DefaultPosition = m_MoveRectTransform->AnchoredPosition();
    m_DragTransform = m_MoveRectTransform;
    if (m_DragClone) {
        m_DragTransform = Instantiate(m_MoveRectTransform, m_MoveRectTransform->Parent());
        const Handle<CanvasGroup> group = m_DragTransform->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
        group->SetAlpha(m_CloneTransparency);
        // Keeps the copy, which lies under the pointer, from catching the raycasts meant for what
        // is below it.
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    m_DragTransform->SetParent(m_DragArea);
}

void UIDraggable::Drop() {
    const Handle<RectTransform> dragged = std::exchange(m_DragTransform, nullptr);
    if (m_DragClone) {
        Destroy(dragged->GetSceneObject());
        return;
    }
    // The parent goes back first, because the anchored position saved in PickUp is relative to it.
    dragged->GetSceneObject()->SetParent(m_DefaultParent);
    if (m_ResetPositionOnRelease) {
        dragged->SetAnchoredPosition(m_DefaultPosition);
    }
}

} // namespace Velk
