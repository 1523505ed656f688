#pragma once

#include "presentation/graphics/ScreenshotBlur.h"

namespace Velk {

/// Shows the blurred picture of the game on the raw image beside it. A button beside it reports taps on it.
class UIScreenshotBlurSetter : public Component, public IHasRawImage {
public:
    Handle<RawImage> GetRawImage() const override { return m_RawImage; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Handle<RawImage> m_RawImage;
};

} // namespace Velk
