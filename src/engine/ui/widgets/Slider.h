#pragma once

#include "engine/ui/widgets/TrackControl.h"

namespace Engine {

/// A value between two ends, shown by a handle and a fill; either may be missing. When it is not interactable it serves
/// as a gauge. A fill that is a filled image has its amount set, and any other is stretched.
class Slider : public TrackControl {
public:
    float MinValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    float NormalizedValue() const { return Math::InverseLerp(m_MinValue, m_MaxValue, GetValue()); }
    void SetNormalizedValue(float fraction) { SetValue(ValueForHandleCenter(fraction)); }
    const Handle<RectTransform>& FillRect() const { return m_Fill; }
    void SetFillRect(const Handle<RectTransform>& fill);

protected:
    float Constrain(float value) const override;
    void ShowValue() override;
    float HandleCenter() const override { return NormalizedValue(); }
    float ValueForHandleCenter(float fraction) const override { return Math::Lerp(m_MinValue, m_MaxValue, fraction); }
    Handle<RectTransform> Track() const override;

private:
    VELK_REFLECT(Slider);

    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    Handle<RectTransform> m_Fill;
};

} // namespace Engine
