#include "engine/window/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

#include <thread>

namespace Engine {
namespace {

constexpr int HEADLESS_FRAME_RATE = 60;

}

Application::Application(Options options) : m_Options(std::move(options)) {
    Screen::SetResolution(m_Options.window.size.width, m_Options.window.size.height);
    Screen::SetFullScreen(m_Options.fullScreen);
    if (m_Options.headless)
        return;
    try {
        m_Window.emplace(m_Options.window);
    } catch (const NotSupportedException& error) {
        EngineLog::Warning(std::string(error.what()) + ". Nothing will be drawn.");
    }
    // The audio clock of a real device would not keep to virtual time.
    if (m_Window && !m_Window->IsOffScreen() && !Clock::IsVirtual())
        Audio::OpenDevice();
}

void Application::Run() {
    while (Step()) {
    }
    End();
}

bool Application::Step() {
    if (ShouldEnd())
        return false;
    RunFrame();
    WaitForNextFrame();
    return !ShouldEnd();
}

void Application::End() {
    if (!m_Options.screenshot.empty())
        Graphics::CaptureFrame().SavePng(m_Options.screenshot);
    World::Quit();
}

void Application::RunFrame() {
    if (m_Window)
        m_Window->PumpEvents();
    // Nobody watches an off-screen window, so it draws only the frames that are captured.
    Graphics::SetDrawsEveryFrame(m_Window && !m_Window->IsOffScreen());
    World::RunFrame();
    if (m_Window)
        m_Window->Present();
    ++m_FramesRun;
}

bool Application::ShouldEnd() const {
    return World::IsQuitRequested() || (m_Options.frameLimit && m_FramesRun >= *m_Options.frameLimit);
}

int Application::PacedFrameRate() const {
    if (Clock::IsVirtual())
        return 0;
    if (Clock::TargetFrameRate() > 0)
        return Clock::TargetFrameRate();
    // Twice the display's rate leaves the pacing to vsync, yet keeps a hidden window from spinning.
    return m_Window && !m_Window->IsOffScreen() ? 2 * m_Window->RefreshRate() : HEADLESS_FRAME_RATE;
}

void Application::WaitForNextFrame() {
    const int rate = PacedFrameRate();
    if (rate <= 0)
        return;
    // A late frame is not made up for by hurrying the next ones.
    const std::chrono::nanoseconds interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    m_NextFrame = std::max(m_NextFrame + interval, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}

} // namespace Engine
