/*
 * Moves a content rectangle behind its viewport and reports where it ends up. Drags, the wheel and
 * the scroll bars change the content's anchored position at once. The after-frame step then
 * measures the speed of a drag or, with no drag, lets the content coast and spring back. It
 * finishes by comparing position and rectangles with those of the last frame, refreshing the bars
 * and raising the event. The gap between content and viewport is measured in one place, in the
 * viewport's space, for all of these.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

VELK_REGISTER(ScrollRect) {
    VELK_FIELDS(m_Content, m_Viewport, m_HorizontalScrollbar, m_VerticalScrollbar, m_Horizontal, m_Vertical,
                m_MovementType, m_Elasticity, m_Inertia, m_DecelerationRate, m_ScrollSensitivity,
                m_HideUnneededScrollbars);
    VELK_STORED_EVENT(onValueChanged);
    VELK_METHODS(SetHorizontalNormalizedPosition, SetVerticalNormalizedPosition, StopMovement);
}

namespace {

/// Slower than this, in units a second, counts as standing still.
constexpr float REST_SPEED = 1;
/// Lengths below this count as none.
constexpr float NEGLIGIBLE = 0.01f;
/// How quickly the measured speed follows the pointer's, per second.
constexpr float VELOCITY_RESPONSE = 10;
constexpr float STRETCHINESS = 0.55f;

/// How far the content follows a pull past its end: less and less, and never a whole viewport.
float Stretch(float pull, float viewSize) {
    // A pull of 100 in a view of 200 gives an eased 55 and a result of 200 * 55 / 255, about 43.
    // The sign of the pull is kept.
    const float eased = std::abs(pull) * STRETCHINESS;
    return viewSize > 0 ? std::copysign(viewSize * eased / (eased + viewSize), pull) : 0;
}

} // namespace

void ScrollRect::SetScrollbars(const Handle<Scrollbar>& horizontal, const Handle<Scrollbar>& vertical) {
    m_HorizontalScrollbar = horizontal;
    m_VerticalScrollbar = vertical;
    ListenToScrollbars();
}

// Fills both subscription slots anew, so it has to run whenever a bar or the active state changes.
// A missing bar, or an inactive component, leaves an empty subscription in its slot.
void ScrollRect::ListenToScrollbars() {
    for (int axis = 0; const Handle<Scrollbar>& bar : {m_HorizontalScrollbar, m_VerticalScrollbar}) {
        const auto follow = [this, axis](float value) {
            // Ignores values that UpdateScrollbar writes itself. A bar clamps to 0 to 1, so
            // following it back would undo an elastic pull past the end and stop the movement.
            if (!m_IsUpdatingScrollbars) {
                SetPositionOn(axis, value);
            }
        };
        // The lambda has already copied the axis, so the increment here affects only the next bar.
        m_ScrollbarSubscriptions.at(axis++) =
            bar && IsActiveAndEnabled() ? bar->onValueChanged.Subscribe(this, follow) : Subscription();
    }
}

void ScrollRect::WhenEnabled() {
    ListenToScrollbars();
}

void ScrollRect::WhenDisabled() {
    ListenToScrollbars();
    // OnDrag does nothing without this flag, so a drag cut off here stays ended until another
    // OnBeginDrag.
    m_IsDragging = false;
    m_Velocity = {};
}

/// In the viewport's space. Content smaller than the viewport counts as filling it, growing away from its pivot.
Rect ScrollRect::ContentBounds() const {
    const Rect bounds = m_Content->BoundsIn(*Viewport());
    // Content 60 wide with pivot 0.5 in a view of 100 lacks 40: its minimum moves back by 20 and
    // its width becomes 100. With pivot 0 all 40 go to the far side.
    const Vector2 lack = Vector2::Max(Viewport()->Size() - bounds.Size(), Vector2::Zero());
    return {bounds.Min() - lack * m_Content->Pivot(), bounds.Size() + lack};
}

/// What would bring the content back to cover the viewport after it had made that move.
Vector2 ScrollRect::OffsetIntoView(Vector2 move) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = Viewport()->GetRect();
    const Rect content = ContentBounds();
    for (const int axis : {0, 1}) {
        // A positive gap is uncovered viewport. For a view from 0 to 100, content from 0 to 300
        // and a move of 20, the gaps are 20 and -220, so the offset is -20. ContentBounds is at
        // least as large as the view, so the two gaps cannot both be positive.
        const float gapBefore = content.Min()[axis] + move[axis] - view.Min()[axis];
        const float gapAfter = view.Max()[axis] - content.Max()[axis] - move[axis];
        if (Scrolls(axis) && std::max(gapBefore, gapAfter) > NEGLIGIBLE) {
            offset[axis] = gapBefore > gapAfter ? -gapBefore : gapAfter;
        }
    }
    return offset;
}

float ScrollRect::PositionOn(int axis) const {
    const float start = axis == 0 ? 0.0f : 1.0f;
    if (!m_Content) {
        return start;
    }
    const Rect view = Viewport()->GetRect();
    const Rect content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // The threshold also keeps the division away from a hidden length of zero.
    return hidden > NEGLIGIBLE ? (view.Min()[axis] - content.Min()[axis]) / hidden : start;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetPositionOn(0, position.x);
    SetPositionOn(1, position.y);
}

void ScrollRect::SetPositionOn(int axis, float position) {
    // The rectangles measured below must already reflect pending layout changes.
    Layout::RebuildOutdated();
    if (!m_Content || std::isnan(position)) {
        return;
    }
    const Rect view = Viewport()->GetRect();
    const Rect content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Position 0 lines up the minimum edges and 1 the maximum edges. With a view from 0 to 100 and
    // content 300 wide starting at -50, position 0.5 hides 100 of 200 before the view, so the move
    // is -50.
    const float move = view.Min()[axis] - position * hidden - content.Min()[axis];
    if (std::abs(move) > NEGLIGIBLE) {
        Vector2 anchored = m_Content->AnchoredPosition();
        anchored[axis] += move;
        m_Content->SetAnchoredPosition(anchored);
        m_Velocity[axis] = 0;
    }
}

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
    const Vector2 current = m_Content->AnchoredPosition();
    m_Content->SetAnchoredPosition(
        {m_Horizontal ? anchoredPosition.x : current.x, m_Vertical ? anchoredPosition.y : current.y});
}

void ScrollRect::OnPotentialDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left) {
        // Catches coasting content at the press, before it is known whether a drag follows.
        m_Velocity = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsActiveAndEnabled() || !m_Content) {
        return;
    }
    // OnDrag works from these two starting points and not from the previous event, so rounding
    // does not add up and the pointer keeps its place on the content after a pull past the end.
    m_PointerStart = Viewport()->ScreenToLocal(event.position, event.PressCamera()).value_or(Vector2());
    m_ContentStartPosition = m_Content->AnchoredPosition();
    m_IsDragging = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    const std::optional<Vector2> pointer = Viewport()->ScreenToLocal(event.position, event.PressCamera());
    if (event.button != PointerButton::Left || !m_IsDragging || !m_Content || !pointer) {
        return;
    }
    const Vector2 wanted = m_ContentStartPosition + *pointer - m_PointerStart;
    const Vector2 offset = OffsetIntoView(wanted - m_Content->AnchoredPosition());
    // Fully corrected, the content stops at its end. Elastic movement gives part of the pull back:
    // an offset of -100 in a view of 200 becomes -100 + 43, which leaves the content 43 past its
    // end.
    Vector2 position = wanted + offset;
    if (m_MovementType == MovementType::Elastic) {
        const Vector2 viewSize = Viewport()->Size();
        position -= {Stretch(offset.x, viewSize.x), Stretch(offset.y, viewSize.y)};
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left) {
        m_IsDragging = false;
    }
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!m_Content) {
        return;
    }
    Vector2 move = -event.scrollDelta * m_ScrollSensitivity;
    // Lets a vertical wheel drive content that scrolls only sideways. A delta of (0, 1) at
    // sensitivity 5 gives (0, -5), which becomes (5, 0).
    if (m_Horizontal && !m_Vertical && std::abs(move.y) > std::abs(move.x)) {
        move = {-move.y, 0};
    }
    m_Velocity = {};
    // The offset is added in full, so the wheel does not stretch elastic content past its end.
    SetContentPosition(m_Content->AnchoredPosition() + move + OffsetIntoView(move));
}

void ScrollRect::AfterFrameStep() {
    Layout::RebuildOutdated();
    if (!m_Content) {
        return;
    }
    const float deltaTime = Clock::UnscaledDeltaTime();
    if (!m_IsDragging) {
        Coast(deltaTime);
    } else if (m_Inertia && deltaTime > 0) {
        // m_LastPosition still holds the previous frame's position, because AnnounceChange updates
        // it only at the end of this step.
        const Vector2 dragged = (m_Content->AnchoredPosition() - m_LastPosition) / deltaTime;
        // Blending smooths out uneven pointer movement: a frame of 0.02 seconds goes a fifth of
        // the way to the new speed. What is left at release is the speed that Coast starts from.
        m_Velocity = Vector2::Lerp(m_Velocity, dragged, deltaTime * VELOCITY_RESPONSE);
    }
    AnnounceChange();
}

// Advances content that is not being dragged by one frame. Each axis either springs back to its
// end or slows down freely, so one can spring while the other coasts.
void ScrollRect::Coast(float deltaTime) {
    const Vector2 offset = OffsetIntoView({});
    if (deltaTime <= 0 || (offset == Vector2::Zero() && m_Velocity == Vector2::Zero())) {
        return;
    }
    Vector2 position = m_Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        float& speed = m_Velocity[axis];
        if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
            const float end = position[axis] + offset[axis];
            position[axis] = Math::SmoothDamp(position[axis], end, speed, m_Elasticity, deltaTime);
            // Snaps the last unit into place. With no offset and no speed left, the early return
            // above then ends the work.
            if (std::abs(speed) < REST_SPEED && std::abs(position[axis] - end) < 1) {
                position[axis] = end;
                speed = 0;
            }
        } else {
            // The power makes slowing independent of the frame rate: at a rate of 0.135, two steps
            // of half a second each keep about 0.367, together 0.135 as in one step of a second.
            // Without inertia the speed drops to 0 at once.
            speed *= m_Inertia && Scrolls(axis) ? std::pow(m_DecelerationRate, deltaTime) : 0;
            speed = std::abs(speed) < REST_SPEED ? 0 : speed;
            position[axis] += speed * deltaTime;
        }
    }
    if (m_MovementType == MovementType::Clamped) {
        const Vector2 overshoot = OffsetIntoView(position - m_Content->AnchoredPosition());
        position += overshoot;
        // Only the axis that hit its end loses its speed; the other coasts on.
        m_Velocity = {overshoot.x != 0 ? 0 : m_Velocity.x, overshoot.y != 0 ? 0 : m_Velocity.y};
    }
    SetContentPosition(position);
}

void ScrollRect::AnnounceChange() {
    // Change stores the new value as well as comparing it. The three calls stay separate because a
    // short-circuiting condition would skip some of them and leave old values behind.
    const bool moved = Change(m_LastPosition, m_Content->AnchoredPosition());
    const bool viewChanged = Change(m_LastView, Viewport()->GetRect());
    const bool contentChanged = Change(m_LastContent, m_Content->GetRect());
    if (moved || viewChanged || contentChanged) {
        UpdateScrollbar(m_HorizontalScrollbar, 0);
        UpdateScrollbar(m_VerticalScrollbar, 1);
        onValueChanged(NormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbar(const Handle<Scrollbar>& bar, int axis) {
    if (!bar) {
        return;
    }
    const float viewSize = Viewport()->Size()[axis];
    const float contentSize = ContentBounds().Size()[axis];
    if (m_HideUnneededScrollbars) {
        bar->GetSceneObject()->SetActive(contentSize > viewSize + NEGLIGIBLE);
    }
    // Covers both writes to the bar, whose event ListenToScrollbars follows. It has to be cleared
    // afterwards, or the player's own bar movements would be ignored.
    m_IsUpdatingScrollbars = true;
    // A view of 100 on content of 400 gives 0.25. Pulled 20 past an end it gives 80 / 400, or 0.2,
    // so the handle shrinks during the pull.
    bar->SetSize(contentSize > 0 ? (viewSize - std::abs(OffsetIntoView({})[axis])) / contentSize : 1);
    RunLogged(this, [&] { bar->SetValue(PositionOn(axis)); });
    m_IsUpdatingScrollbars = false;
}

} // namespace Engine
