/*
 * Moves and scales an on-screen stick and keeps it within two areas. A press records the position,
 * each drag step adds the pointer's movement and shows the limited result, and the release reports
 * it. SetPosition and SetScale report at once.
 */
#include "app/input/sticks/UIDraggableCustomVirtualStick.h"

namespace Velk {

VELK_REGISTER(UIDraggableCustomVirtualStick) {
    VELK_FIELDS(m_RectLimitedArea, m_DraggableLimitedArea, m_Rect);
}

namespace {

Vector2 ScaleOf(const RectTransform& rect) {
    return {rect.LocalScale().x, rect.LocalScale().y};
}

Rect Around(Vector2 position, Vector2 pivot, Vector2 size) {
    // The pivot is a fraction of the size: position 100, pivot 0.5 and size 40 span 80 to 120.
    return {position - pivot * size, size};
}

} // namespace

void UIDraggableCustomVirtualStick::SetPosition(Vector2 position, bool clamp) {
    Stick()->SetAnchoredPosition(clamp ? GetOptimizePosition(position) : position);
    OnChangeTransformEvent(Stick());
}

void UIDraggableCustomVirtualStick::SetScale(float x, float y, bool clamp) {
    // The scale is set first, because clamping measures the stick with its new size.
    Stick()->SetLocalScale({x, y, 1});
    SetPosition(Stick()->AnchoredPosition(), clamp);
}

Vector2 UIDraggableCustomVirtualStick::OptimizedInDraggableArea(Vector2 position) const {
    // With size zero the mover is a single point, so only the position itself is limited.
    return OptimizeFitArea(*m_DraggableLimitedArea, Vector2::Zero(), CENTER_PIVOT, NORMAL_SCALE, position);
}

Vector2 UIDraggableCustomVirtualStick::OptimizedInRectMovableArea(Vector2 position) const {
    return OptimizeFitArea(*m_RectLimitedArea, Stick()->Size(), Stick()->Pivot(), ScaleOf(*Stick()), position);
}

Vector2 UIDraggableCustomVirtualStick::OptimizeFitArea(const RectTransform& area, Vector2 moverSize, Vector2 pivot,
                                                       Vector2 scale, Vector2 position) {
    const Rect limits = Around(area.AnchoredPosition(), area.Pivot(), area.Size() * ScaleOf(area));
    const Rect mover = Around(position, pivot, moverSize * scale);
    for (const int axis : {0, 1}) {
        // With limits from 0 to 100, a mover from -10 to 30 is shifted by 10.
        if (mover.Min()[axis] < limits.Min()[axis])
            position[axis] += limits.Min()[axis] - mover.Min()[axis];
        else if (mover.Max()[axis] > limits.Max()[axis])
            position[axis] -= mover.Max()[axis] - limits.Max()[axis];
    }
    return position;
}

void UIDraggableCustomVirtualStick::OnPointerDown(PointerEvent& event) {
    m_CurrentPosition = Stick()->AnchoredPosition();
    event.useDragThreshold = false;
}

void UIDraggableCustomVirtualStick::OnDrag(PointerEvent& event) {
    // Both points are converted to the parent's space, where anchored positions are measured, so
    // their difference can be added directly.
    const Handle<RectTransform> space = Stick()->ParentRect();
    const std::optional<Vector2> from = space->ScreenToLocal(event.position - event.delta, event.PressCamera());
    const std::optional<Vector2> to = space->ScreenToLocal(event.position, event.PressCamera());
    // If either conversion fails, this step adds no movement.
    if (from && to)
        m_CurrentPosition += *to - *from;
    Stick()->SetAnchoredPosition(GetOptimizePosition(m_CurrentPosition));
}

} // namespace Velk
