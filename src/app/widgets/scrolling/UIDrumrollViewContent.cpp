/*
 * Turns a one-axis scroll view into a picker whose centred item is selected and enlarged. Prepare
 * comes first, as it stores the item length, callback and starting index used later. Drag end and
 * wheel input choose an index, store it in m_LastSelectedIndex, scroll to it and start routines
 * that grow the new item and shrink the old. Those routines compare themselves with
 * m_LastSelectedIndex, so it has to be updated before they start.
 */
#include "app/widgets/scrolling/UIDrumrollViewContent.h"

#include "engine/core/Clock.h"

namespace Velk {

namespace {

constexpr float SNAP_DURATION = 0.3f;

} // namespace

VELK_REGISTER(UIDrumrollViewContent) {
    VELK_FIELDS(m_ScrollRect, m_UIScrollView, m_Spacing, m_SelectedMagnification, m_ZoomAnimation,
                m_ZoomAnimationMaxDuration, m_Interia);
    VELK_METHODS(MoveTo);
}

bool UIDrumrollViewContent::Prepare(const Handle<IScrollElement>& prefab, Action<int> onSelect, int focusIndex) {
    m_ScrollRect = m_ScrollRect ? m_ScrollRect : GetComponent<ScrollRect>();
    if (!prefab || (m_ScrollRect->Horizontal() && m_ScrollRect->Vertical())) {
        return false;
    }
    // Ends zooms that still belong to the previous list.
    StopAllRoutines();
    // Refresh derives the padding from this length, so it is set first.
    m_ItemLength = prefab->GetRectTransform()->SizeDelta()[Axis()];
    m_LastSelectedIndex = focusIndex;
    m_OnSelect = std::move(onSelect);
    Refresh();
    return true;
}

void UIDrumrollViewContent::Refresh() {
    m_ScrollRect = m_ScrollRect ? m_ScrollRect : GetComponent<ScrollRect>();
    m_UIScrollView = m_UIScrollView ? m_UIScrollView : GetComponent<UIScrollViewContent>();
    // Lets the first and last items reach the centre: a view of 500 with items of 100 gets 200 at
    // each end.
    const float padding = (GetRectTransform()->Size()[Axis()] - m_ItemLength) / 2;
    Vector2 spacing;
    spacing[Axis()] = m_Spacing;
    m_UIScrollView->SetPaddingFirst(padding);
    m_UIScrollView->SetPaddingLast(padding);
    m_UIScrollView->SetSpacing(spacing);
}

void UIDrumrollViewContent::OnSelect(int index) {
    OnValueChanged(index);
    m_OnSelect(index);
}

void UIDrumrollViewContent::MoveTo(int index) {
    if (index == m_LastSelectedIndex || !HasItems()) {
        return;
    }
    // Changes the selection without reporting it; OnScroll calls OnSelect itself afterwards.
    const int previous = std::exchange(m_LastSelectedIndex, index);
    BeginZoom(previous, 1 - DistanceFromCenter(previous), false);
    m_UIScrollView->MoveTo(index, false, SNAP_DURATION);
    BeginZoom(index, DistanceFromCenter(index), true);
}

void UIDrumrollViewContent::OnDrag(PointerEvent&) {
    if (!HasItems()) {
        return;
    }
    if (const auto element = m_UIScrollView->GetElement(CurrentIndex())) {
        element->GetRectTransform()->SetLocalScale(ZoomScale(DistanceFromCenter(CurrentIndex())));
    }
    ResetSizes();
}

void UIDrumrollViewContent::OnEnd() {
    if (!HasItems()) {
        return;
    }
    // The prediction reads the scroll velocity, so it is made before SnapTo stops the movement.
    const int target = m_Interia ? PredictedIndex() : CurrentIndex();
    const int previous = std::exchange(m_LastSelectedIndex, target);
    SnapTo(target);
    if (target != previous) {
        OnSelect(target);
    }
}

void UIDrumrollViewContent::OnScroll(PointerEvent& event) {
    if (event.scrollDelta.y == 0 || !HasItems()) {
        return;
    }
    // Every notch counts, however many arrive between two frames; a touch pad's part of a notch moves one row.
    const int notches = std::max(1, Math::RoundToInt(std::abs(event.scrollDelta.y) / PointerEvent::SCROLL_PER_NOTCH));
    const int candidate = Clamped(m_LastSelectedIndex + (event.scrollDelta.y > 0 ? notches : -notches));
    // At least one notch was added, so an unchanged index means the end of the list: the item is
    // centred again and nothing is reported.
    if (candidate == m_LastSelectedIndex) {
        SnapTo(candidate);
        return;
    }
    MoveTo(candidate);
    OnSelect(candidate);
}

void UIDrumrollViewContent::SnapTo(int index) {
    m_ScrollRect->StopMovement();
    m_UIScrollView->MoveTo(index, false, SNAP_DURATION);
    ResetSizes();
    if (CurrentIndex() != index) {
        BeginZoom(CurrentIndex(), 1 - DistanceFromCenter(CurrentIndex()), false);
    }
    BeginZoom(index, DistanceFromCenter(CurrentIndex()), true);
}

int UIDrumrollViewContent::CurrentIndex() const {
    // Rounds to the nearest item: with a pitch of 100, position 149 is item 1 and 150 is item 2.
    return Clamped(Math::FloorToInt(m_UIScrollView->GetScrollPosition()[Axis()] / Pitch() + 0.5f));
}

int UIDrumrollViewContent::PredictedIndex() const {
    // A speed v that decays as r to the power t covers v / -ln r in all: 270 at a rate of 0.135
    // coasts about 135 further. The rate has to be below 1, where the logarithm would be 0.
    const Vector2 coast = m_ScrollRect->Velocity() / -std::log(m_ScrollRect->DecelerationRate());
    return Clamped(m_UIScrollView->ScrollPositionToCenterElementIndex(m_UIScrollView->GetScrollPosition() +
                                                                      Vector2(-coast.x, coast.y)));
}

float UIDrumrollViewContent::DistanceFromCenter(int index) const {
    const float offset = m_UIScrollView->GetScrollPosition()[Axis()] - Pitch() * static_cast<float>(Clamped(index));
    // Runs from 0 at the centre to 1 at half a pitch or more: with a pitch of 100, item 1 at
    // position 130 gives 0.6.
    return Math::Clamp01(std::abs(offset) / (Pitch() / 2));
}

Vector3 UIDrumrollViewContent::ZoomScale(float distance) const {
    // The curve maps distance to a share of the enlargement: a value of 0.5 with a magnification
    // of 1.5 gives a scale of 1.25.
    const float scale = 1 + m_ZoomAnimation.Evaluate(distance) * (m_SelectedMagnification - 1);
    return {scale, scale, 1};
}

/// An object that is reused must not keep the size of its last item.
void UIDrumrollViewContent::ShowAtRest(int index, const IScrollElement& element) const {
    element.GetRectTransform()->SetLocalScale(index == m_LastSelectedIndex ? ZoomScale(0) : Vector3::One());
}

void UIDrumrollViewContent::ResetSizes() {
    for (int index = m_UIScrollView->MinVisibleIndex(); index <= m_UIScrollView->MaxVisibleIndex(); ++index) {
        const auto element = m_UIScrollView->GetElement(index);
        // Leaves out the two items whose scale OnDrag and Zoom may be driving.
        if (element && index != m_LastSelectedIndex && index != CurrentIndex()) {
            element->GetRectTransform()->SetLocalScale(Vector3::One());
        }
    }
}

void UIDrumrollViewContent::BeginZoom(int index, float normalizedDuration, bool isSelecting) {
    if (GetSceneObject()->IsActiveInHierarchy()) {
        StartRoutine(Zoom(index, normalizedDuration, isSelecting));
    }
}

/// Ends early when the item scrolls out of range, or the selection changes against it.
Routine UIDrumrollViewContent::Zoom(int index, float normalizedDuration, bool isSelecting) {
    // A zoom that starts partway takes a matching part of the time: 0.5 of a maximum of 0.2 lasts
    // 0.1.
    const float duration = normalizedDuration * m_ZoomAnimationMaxDuration;
    const double start = Clock::Time();
    // Fetched again each frame, since the item may have lost its element in the meantime.
    while (const auto element = m_UIScrollView->GetElement(index)) {
        if (isSelecting != (index == m_LastSelectedIndex)) {
            co_return;
        }
        const auto elapsed = static_cast<float>(Clock::Time() - start);
        // Falls from normalizedDuration to 0, so 0.5 is at 0.25 halfway through. A duration of 0
        // takes the second branch and is not divided by.
        const float remaining = elapsed < duration ? normalizedDuration * (1 - elapsed / duration) : 0;
        // Growing runs the distance down to 0 and shrinking runs it up to 1. The last pass writes
        // that end value before the routine returns.
        element->GetRectTransform()->SetLocalScale(ZoomScale(isSelecting ? remaining : 1 - remaining));
        if (elapsed >= duration) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Velk
