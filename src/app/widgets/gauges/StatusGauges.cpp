/*
 * Writes a current and a maximum number as text and shows their ratio on an image, which its
 * wrapper has switched to the filled type on creation.
 */
#include "app/widgets/gauges/StatusGauges.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIFilledImage) {
    VELK_FIELDS(m_Image);
    VELK_METHODS(SetFillAmount);
}

void UIFilledImage::WhenCreated() {
    m_Image->SetType(ImageType::Filled);
}

float UIFilledImage::FillAmount() const {
    return m_Image->FillAmount();
}

void UIFilledImage::SetFillAmount(float amount) {
    m_Image->SetFillAmount(amount);
}

VELK_REGISTER(UIHorizontalStatusGauge) {
    VELK_FIELDS(m_TextCurrentValue, m_TextMaxValue, m_Gauge);
}

void UIHorizontalStatusGauge::UpdateValue(int currentValue, int maxValue) {
    m_TextCurrentValue->SetText(std::to_string(currentValue));
    m_TextMaxValue->SetText(std::to_string(maxValue));
    // The casts come before the division to keep the fraction: 30 of 40 gives 0.75, where integer
    // division would give 0.
    m_Gauge->SetFillAmount(static_cast<float>(currentValue) / static_cast<float>(maxValue));
}

} // namespace Velk
