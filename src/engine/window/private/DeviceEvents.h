#pragma once

#include <SDL.h>

namespace Engine {

/// Posts a keyboard, mouse, touch or gamepad event to Input, and ignores any other.
void PostDeviceEvent(const SDL_Event& event, float pixelsPerPoint);

} // namespace Engine
