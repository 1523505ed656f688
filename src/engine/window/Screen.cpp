/*
 * Keeps the screen's metrics and modes in one State, which answers the queries whether or not
 * there is a window. SetMetrics replaces the metrics and raises the resize event, while the mode
 * setters go through Change, which has the current window apply them.
 */
#include "engine/window/Screen.h"

#include "engine/core/ProcessReset.h"
#include "engine/window/Window.h"

namespace Engine::Screen {
namespace {

struct State {
    Metrics metrics;
    bool fullScreen = false;
    bool vsync = true;
    bool keepAwake = false;
    Action<> onResize;
} state;
const ProcessReset reset([] { state = {}; }, ResetPhase::Services);

// The flag is stored before the window is called, since ApplyScreenModes is passed no value.
// Setting the same value again does nothing.
void Change(bool& mode, bool value) {
    if (std::exchange(mode, value) != value && Window::Current())
        Window::Current()->ApplyScreenModes();
}

} // namespace

const Metrics& GetMetrics() {
    return state.metrics;
}

void SetMetrics(Metrics metrics) {
    // Compared before the move overwrites the old values, and announced after it, so listeners
    // read the new ones. A change of dpi or orientation alone raises nothing.
    const bool resized = metrics.size != state.metrics.size || metrics.safeArea != state.metrics.safeArea;
    state.metrics = std::move(metrics);
    if (resized)
        state.onResize();
}

Action<>& OnResize() {
    return state.onResize;
}

int Width() {
    return state.metrics.size.width;
}

int Height() {
    return state.metrics.size.height;
}

Vector2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Dpi() {
    return state.metrics.dpi;
}

ScreenOrientation Orientation() {
    return state.metrics.orientation;
}

Rect SafeArea() {
    return state.metrics.safeArea.value_or(Rect({}, Size()));
}

void SetResolution(int width, int height) {
    // Starting from a copy keeps the dpi, orientation and safe area. A request for 0 x -5 becomes
    // 1 x 1.
    Metrics metrics = state.metrics;
    metrics.size = {std::max(width, 1), std::max(height, 1)};
    SetMetrics(std::move(metrics));
    if (Window* window = Window::Current())
        window->Resize(state.metrics.size);
}

bool IsFullScreen() {
    return state.fullScreen;
}

void SetFullScreen(bool fullScreen) {
    Change(state.fullScreen, fullScreen);
}

bool IsVSyncEnabled() {
    return state.vsync;
}

void SetVSyncEnabled(bool enabled) {
    Change(state.vsync, enabled);
}

bool KeepsAwake() {
    return state.keepAwake;
}

void SetKeepAwake(bool keepAwake) {
    Change(state.keepAwake, keepAwake);
}

} // namespace Engine::Screen
