#pragma once

#include "engine/core/Ptr.h"
#include "engine/window/Screen.h"

#include <memory>
#include <string>

namespace Engine {

class Texture;

/// The one window, with its graphics device. While it is open, Screen, Platform and Input are the real ones.
class Window {
public:
    struct Options {
        std::string title;
        ScreenResolution size{1280, 720};
        /// Draws without showing anything. Also chosen when there is no display.
        bool offScreen = false;
    };

    /// Throws when no OpenGL ES 3.0 context can be had. An off-screen window opens its context and graphics device
    /// only when GraphicsDevice::Current() is first asked for, and logs an error there if it cannot.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window();

    static Window* Current();
    bool IsOffScreen() const;

    /// Passes the system's events on to Input, Screen and the world.
    void PumpEvents();
    /// Shows what Graphics::DrawFrame drew.
    void Present();
    /// 60 when unknown.
    int RefreshRate() const;

    /// For Screen and Platform.
    void Resize(ScreenResolution size);
    void ApplyScreenModes();
    void SetCursor(const Ptr<Texture>& image, Vector2 hotspot);
    /// False when the system will not hold the pointer. Freeing it puts the pointer back where it was held.
    bool CaptureMouse(bool captured);

private:
    struct Native;

    void Open(const Options& options);
    void ReportMetrics();
    void FollowTextEntry();

    std::unique_ptr<Native> m_Native;
};

} // namespace Engine
