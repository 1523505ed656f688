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
} state;
const ProcessReset reset([] { state = {}; }, ResetPhase::Services);

void Change(bool& mode, bool value) {
    if (std::exchange(mode, value) != value && Window::Current())
        Window::Current()->ApplyScreenModes();
}

} // namespace

const Metrics& GetMetrics() {
    return state.metrics;
}

void SetMetrics(Metrics metrics) {
    state.metrics = std::move(metrics);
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
    state.metrics.size = {std::max(width, 1), std::max(height, 1)};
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
