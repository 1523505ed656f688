#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

/// An image that it switches to the filled type, with a settable fill.
class UIFilledImage : public Component {
public:
    /// From 0 to 1.
    float FillAmount() const;
    void SetFillAmount(float amount);

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIFilledImage);

    Handle<Image> m_Image;
};

/// A horizontal gauge with its current and maximum values written beside it.
class UIHorizontalStatusGauge : public Component {
public:
    /// The maximum must be positive.
    void UpdateValue(int currentValue, int maxValue);

private:
    VELK_REFLECT(UIHorizontalStatusGauge);

    Handle<Text> m_TextCurrentValue;
    Handle<Text> m_TextMaxValue;
    Handle<UIFilledImage> m_Gauge;
};

} // namespace Velk
