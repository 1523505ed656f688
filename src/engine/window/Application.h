#pragma once

#include "engine/window/Window.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace Engine {

/// The main loop: events, a frame of the world, drawing and pacing. Make it, load the first scene, then `Run`.
class Application {
public:
    struct Options {
        Window::Options window;
        /// Opens no window and draws nothing.
        bool headless = false;
        bool fullScreen = false;
        /// Ends after so many frames.
        std::optional<int> frameLimit;
        /// When set, the last frame is saved there as PNG.
        std::filesystem::path screenshot;
    };

    /// Goes on without drawing, after a warning, when no window can be had.
    explicit Application(Options options);

    /// Returns once quitting is requested and the world has been told and destroyed.
    void Run();
    /// One turn of the loop and its wait, unless the loop is to end; false once it is.
    bool Step();
    /// One turn of the loop, without the wait.
    void RunFrame();
    /// What Run does after its last turn: saves the screenshot, tells the world and destroys it.
    void End();

private:
    bool ShouldEnd() const;
    int PacedFrameRate() const;
    void WaitForNextFrame();

    Options m_Options;
    std::optional<Window> m_Window;
    int m_FramesRun = 0;
    std::chrono::steady_clock::time_point m_NextFrame;
};

} // namespace Engine
