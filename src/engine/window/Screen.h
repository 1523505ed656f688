#pragma once

#include "engine/core/Action.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace Engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct ScreenResolution {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenResolution&) const = default;
};

/// What the game draws to. With no window it is an imaginary 1280 x 720 display that obeys every request.
namespace Screen {

/// The facts that the window reports; tests set them to play another device.
struct Metrics {
    ScreenResolution size{1280, 720};
    /// 0 when unknown.
    float dpi = 160;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    /// The whole screen when absent.
    std::optional<Rect> safeArea;
    std::vector<ScreenResolution> supportedResolutions{{1280, 720}};
};
const Metrics& GetMetrics();
/// Raises OnResize when the size or the safe area changes.
void SetMetrics(Metrics metrics);
/// Raised once the screen has a new size or safe area, as when the player resizes the window.
Action<>& OnResize();

int Width();
int Height();
Vector2 Size();
float Dpi();
ScreenOrientation Orientation();
/// Pixels from the bottom left.
Rect SafeArea();

/// Resizes the window; with none, or off screen, the screen takes the size at once and raises OnResize.
void SetResolution(int width, int height);
bool IsFullScreen();
void SetFullScreen(bool fullScreen);
bool IsVSyncEnabled();
void SetVSyncEnabled(bool enabled);
bool KeepsAwake();
void SetKeepAwake(bool keepAwake);

} // namespace Screen
} // namespace Engine
