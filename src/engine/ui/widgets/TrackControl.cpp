/*
 * Translates between pointer positions, fractions of a track and a value. A press or drag becomes
 * a fraction in FractionAt, the derived class turns that into a value, and SetValue constrains,
 * shows and announces it. A new direction or handle leaves the value alone and just shows it
 * again.
 */
#include "engine/ui/widgets/TrackControl.h"

namespace Engine {

VELK_REGISTER(TrackControl) {
    VELK_FIELDS(m_Value, m_Direction, m_Handle);
    VELK_STORED_EVENT(onValueChanged);
    VELK_METHODS(SetValue);
}

void TrackControl::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after Constrain, so pushing further against the end of the range raises nothing.
    if (m_Value != before) {
        onValueChanged(float{m_Value});
    }
}

void TrackControl::SetValueWithoutNotify(float value) {
    // A stored NaN would differ from itself, and SetValue would then report a change on each call.
    if (!std::isnan(value)) {
        m_Value = Constrain(value);
        ShowValue();
    }
}

void TrackControl::SetDirection(TrackDirection direction) {
    m_Direction = direction;
    ShowValue();
}

void TrackControl::SetHandleRect(const Handle<RectTransform>& handle) {
    m_Handle = handle;
    ShowValue();
}

void TrackControl::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> fraction = Accepts(event) ? FractionAt(event) : std::nullopt;
    if (!fraction) {
        return;
    }
    const bool isGrabbed = m_Handle && m_Handle->ContainsScreenPoint(event.position, event.EnterCamera());
    // Keeps the handle from jumping when grabbed off its middle: grabbed at 0.55 with the middle
    // at 0.5, a drag to 0.75 puts the middle at 0.7. A press beside the handle moves its middle
    // there instead.
    m_GrabOffset = isGrabbed ? *fraction - HandleCenter() : 0;
    if (!isGrabbed) {
        SetValue(ValueForHandleCenter(*fraction));
    }
}

void TrackControl::OnDrag(PointerEvent& event) {
    if (const std::optional<float> fraction = Accepts(event) ? FractionAt(event) : std::nullopt) {
        SetValue(ValueForHandleCenter(*fraction - m_GrabOffset));
    }
}

void TrackControl::FieldsWritten() {
    Selectable::FieldsWritten();
    if (IsActiveAndEnabled()) {
        SetValueWithoutNotify(m_Value);
    }
}

void TrackControl::WhenEnabled() {
    Selectable::WhenEnabled();
    SetValueWithoutNotify(m_Value);
}

Handle<RectTransform> TrackControl::Track() const {
    return m_Handle ? m_Handle->ParentRect() : GetRectTransform();
}

void TrackControl::Span(const Handle<RectTransform>& part, float from, float to) const {
    if (part) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        // Reversing swaps the ends: 0.2 to 0.5 becomes 0.8 to 0.5, so they are sorted again.
        min[Axis()] = std::min(Oriented(from), Oriented(to));
        max[Axis()] = std::max(Oriented(from), Oriented(to));
        part->SetAnchors(min, max);
    }
}

// Its own inverse, so it serves both from track to fraction and back.
float TrackControl::Oriented(float fraction) const {
    const bool isReversed = m_Direction == TrackDirection::RightToLeft || m_Direction == TrackDirection::TopToBottom;
    return isReversed ? 1 - fraction : fraction;
}

std::optional<float> TrackControl::FractionAt(const PointerEvent& event) const {
    const Handle<RectTransform> track = Track();
    const Rect area = track->GetRect();
    const Handle<Camera> camera = event.pressRaycast.object ? event.PressCamera() : event.EnterCamera();
    const std::optional<Vector2> point = track->ScreenToLocal(event.position, camera);
    if (!point || area.Size()[Axis()] <= 0) {
        return std::nullopt;
    }
    // Not clamped: a pointer beyond the track gives less than 0 or more than 1, and Constrain
    // deals with the value.
    return Oriented((*point - area.Min())[Axis()] / area.Size()[Axis()]);
}

} // namespace Engine
