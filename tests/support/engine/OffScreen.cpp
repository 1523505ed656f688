/*
 * Draws frames into a window that is never shown and hands them back as bitmaps, with a colour
 * check to judge their pixels.
 */
#include "support/engine/OffScreen.h"

#include "engine/render/Graphics.h"
#include "support/engine/Frames.h"

namespace Testing {

using namespace Engine;

OffScreen::OffScreen(int width, int height) : m_Window({.size = {width, height}, .offScreen = true}) {}

Bitmap OffScreen::Capture() {
    RunFrames();
    return Graphics::CaptureFrame();
}

Bitmap OffScreen::Screenshot(const std::string& name) {
    Bitmap frame = Capture();
    // Without the variable getenv returns null and no file is written; the frame is returned
    // either way.
    if (const char* folder = std::getenv("VELK_SCREENSHOTS"))
        frame.SavePng(std::filesystem::path(folder) / (name + ".png"));
    return frame;
}

::testing::AssertionResult IsColor(Color32 actual, Color expected, int tolerance) {
    for (int channel = 0; channel < 4; ++channel) {
        // Alpha is compared too. At a tolerance of 3, a difference of 0.01 gives 2.55 and passes,
        // while 0.02 gives 5.1 and fails.
        if (std::abs(actual.ToColor()[channel] - expected[channel]) * 255 > tolerance)
            return ::testing::AssertionFailure() << actual.ToColor().ToHexRgba() << " is not " << expected.ToHexRgba();
    }
    return ::testing::AssertionSuccess();
}

} // namespace Testing
