#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

/// A filled bar, with "current / max" in optional labels.
class UIMeter final : public Component {
public:
    static constexpr float CHARA_SIZE = 10;
    static constexpr float DEFAULT_CHARA_POSITION_X = 145;

    void SetMaxValue(float value);
    void SetCurrentValue(float value);
    /// Moves the slash behind the current value.
    void CoordinateTextPosition();
    float CalculatePercentageGauge() const { return m_MaxValue > 0 ? m_CurrentValue / m_MaxValue : 0; }
    void SetPercentage(float fraction) { m_Bar->SetFillAmount(fraction); }

private:
    VELK_REFLECT(UIMeter);

    Handle<Image> m_Bar;
    Handle<Text> m_MaxValueText;
    Handle<Text> m_CurrentValueText;
    Handle<Text> m_Slash;
    float m_MaxValue = 0;
    float m_CurrentValue = 0;
};

/// A filled image that uses only part of its range.
class UICircleMeter final : public Component {
public:
    void Setup(float min, float max);
    void DrawByRate(float rate) { m_Bar->SetFillAmount(Math::SmoothStep(m_MinFillAmount, m_MaxFillAmount, rate)); }

private:
    VELK_REFLECT(UICircleMeter);

    Handle<Image> m_Bar;
    float m_MinFillAmount = 0;
    float m_MaxFillAmount = 1;
};

} // namespace Velk
