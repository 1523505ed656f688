/*
 * Turns a current and a maximum value into a bar fill and two labels, and keeps a second kind of
 * bar within part of its fill range. Either setter recomputes the fill from both stored values, so
 * they can be called in any order.
 */
#include "app/widgets/gauges/Meters.h"

#include "engine/core/format/Format.h"

namespace Velk {

VELK_REGISTER(UIMeter) {
    VELK_FIELDS(m_Bar, m_MaxValueText, m_CurrentValueText, m_Slash, m_MaxValue, m_CurrentValue);
}
VELK_REGISTER(UICircleMeter) {
    VELK_FIELDS(m_Bar, m_MinFillAmount, m_MaxFillAmount);
}

void UIMeter::SetMaxValue(float value) {
    m_MaxValue = value;
    SetPercentage(CalculatePercentageGauge());
    if (m_MaxValueText)
        m_MaxValueText->SetText(FormatValue(value, {}));
}

void UIMeter::SetCurrentValue(float value) {
    m_CurrentValue = value;
    SetPercentage(CalculatePercentageGauge());
    if (m_CurrentValueText) {
        m_CurrentValueText->SetText(FormatValue(value, {}));
        CoordinateTextPosition();
    }
}

void UIMeter::CoordinateTextPosition() {
    const Handle<RectTransform> slash = m_Slash->GetRectTransform();
    Vector3 position = slash->LocalPosition();
    // Each character counts as CHARA_SIZE wide whatever its glyph, so a text of three digits puts
    // the slash at 3 * 10 + 145 = 175.
    position.x = static_cast<float>(m_CurrentValueText->GetText().size()) * CHARA_SIZE + DEFAULT_CHARA_POSITION_X;
    slash->SetLocalPosition(position);
}

void UICircleMeter::Setup(float min, float max) {
    m_MinFillAmount = Math::Clamp01(min);
    m_MaxFillAmount = Math::Clamp01(max);
}

} // namespace Velk
