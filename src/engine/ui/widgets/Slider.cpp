/*
 * Keeps a value between two ends and shows its fraction of the range through a fill and a handle.
 * Changes to the range or to rounding set the value again, so that it meets the new rules.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/graphics/Image.h"

namespace Engine {

VELK_REGISTER(Slider) {
    VELK_FIELDS(m_MinValue, m_MaxValue, m_WholeNumbers, m_Fill);
}

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    SetValue(GetValue());
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    SetValue(GetValue());
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    SetValue(GetValue());
}

void Slider::SetFillRect(const Handle<RectTransform>& fill) {
    m_Fill = fill;
    ShowValue();
}

float Slider::Constrain(float value) const {
    const float clamped = Math::Clamp(value, m_MinValue, m_MaxValue);
    // In a range from 0 to 10, 7.6 becomes 8 with whole numbers on.
    return m_WholeNumbers ? Math::Round(clamped) : clamped;
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    const Handle<Image> image = m_Fill ? m_Fill->GetComponent<Image>() : nullptr;
    if (image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(fraction);
    } else {
        Span(m_Fill, 0, fraction);
    }
    // Equal ends place the handle at a point on the track, not across a share of it.
    Span(HandleRect(), fraction, fraction);
}

Handle<RectTransform> Slider::Track() const {
    // Without a handle, the fill's parent serves as the track.
    return !HandleRect() && m_Fill ? m_Fill->ParentRect() : TrackControl::Track();
}

} // namespace Engine
