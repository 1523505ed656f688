/*
 * Asks after each frame step whether play wants the cursor and captures or frees it to match.
 * Losing focus or being disabled frees it at once, without waiting for the next step. Follow is
 * the one place here that changes the capture, and it remembers a refusal until the cursor is no
 * longer wanted.
 */
#include "app/input/pointer/CursorCapture.h"

#include "app/input/InputManager.h"
#include "app/input/pointer/InputDeviceDetector.h"
#include "app/scenes/AppGameScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "engine/scene/World.h"
#include "engine/window/Platform.h"

namespace Velk {

VELK_REGISTER(CursorCapture) {}

namespace {

PointerDeviceType CurrentDevice() {
    const Handle<InputManager> input = InputManager::I();
    return input && input->DeviceDetector() ? input->DeviceDetector()->CurrentPointerDevice() : PointerDeviceType::None;
}

bool IsPlayOnTop() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    const Handle<AppGameScene> top = scenes ? scenes->PeekScene().As<AppGameScene>() : nullptr;
    return top && top->CapturesCursor();
}

} // namespace

// The device test must come first: it gives None without an input manager, so the manager is used
// only when there is one.
bool CursorCapture::IsWanted() {
    return CurrentDevice() == PointerDeviceType::Mouse && World::HasFocus() && !InputManager::I()->IsInputLocked() &&
           IsPlayOnTop();
}

void CursorCapture::AfterFrameStep() {
    Follow(IsWanted());
    // The pad's menus hide the cursor; the mouse and the finger need it.
    if (CurrentDevice() != PointerDeviceType::Gamepad && !Platform::IsCursorVisible())
        Platform::SetCursorVisible(true);
}

void CursorCapture::WhenDisabled() {
    Follow(false);
}

void CursorCapture::WhenFocusChanged(bool hasFocus) {
    if (!hasFocus)
        Follow(false);
}

void CursorCapture::Follow(bool wanted) {
    if (!wanted) {
        m_IsRefused = false;
        Platform::SetCursorCaptured(false);
        return;
    }
    // After a refusal the window is not asked again on each frame; an unwanted step clears the
    // flag and allows a new try.
    if (m_IsRefused || Platform::IsCursorCaptured())
        return;
    m_IsRefused = !Platform::SetCursorCaptured(true);
    if (m_IsRefused && !std::exchange(m_HasWarned, true))
        VELK_LOG_WARNING(VelkLog::System(), "The window cannot hold the cursor: play goes on with the cursor free");
}

} // namespace Velk
