#include "support/game/GamepadCursor.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIManager.h"
#include "support/engine/Frames.h"

namespace Testing {

using namespace Velk;

Engine::Handle<UIPadInput> ShowGamepadCursor() {
    UIManager::I()->GetSystemUI()->LoadAndOpen("System/UIPadInput", SystemUI::Priority::UINotification);
    RunFrames(10);
    const Handle<UIPadInput> cursor = UIPadInputController::Find()->GetUIPadInput();
    if (cursor)
        cursor->SetDevice(PointerDeviceType::Gamepad);
    return cursor;
}

} // namespace Testing
