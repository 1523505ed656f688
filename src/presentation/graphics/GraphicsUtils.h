#pragma once

#include "engine/window/Screen.h"

namespace Velk {

VELK_ENUM(VelkQuality, None = 0, Low = 1, Middle = 2, High = 3);

namespace GraphicsUtils {

/// Largest first.
inline constexpr ScreenResolution ApplicationResolutionList[] = {{7680, 4320}, {3840, 2160}, {2560, 1440}, {1920, 1200},
                                                                 {1920, 1080}, {1680, 1050}, {1600, 1024}, {1440, 900},
                                                                 {1366, 768},  {1360, 768},  {1280, 768},  {1280, 720}};

/// The presets that fit the display, largest first.
std::vector<ScreenResolution> GetOptimumResolutionList();

/// What a phone with this GPU can afford.
VelkQuality DetectAndroidQuality(std::string_view gpuName);

} // namespace GraphicsUtils

} // namespace Velk
