#pragma once

#include "engine/render/Bitmap.h"
#include "engine/window/Window.h"

#include <gtest/gtest.h>

namespace Testing {

/// While it lives, the screen has this size and there is a graphics device. Only captured frames are drawn.
class OffScreen {
public:
    explicit OffScreen(int width = 1280, int height = 720);

    /// Runs one frame and draws it. Graphics::Statistics() then counts that frame.
    Engine::Bitmap Capture();
    /// Captures, and also writes "<name>.png" into the folder that VELK_SCREENSHOTS names, if it is set.
    Engine::Bitmap Screenshot(const std::string& name);

private:
    Engine::Window m_Window;
};

/// For EXPECT_TRUE. `tolerance` is for each channel, out of 255.
::testing::AssertionResult IsColor(Engine::Color32 actual, Engine::Color expected, int tolerance = 3);

} // namespace Testing
