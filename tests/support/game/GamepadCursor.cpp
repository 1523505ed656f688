/*
 * Opens the gamepad cursor's layout through the system UI and reads back the guide entries it
 * shows. Both functions share the cursor handle: the first returns it, possibly empty, and the
 * second answers an empty one with no texts.
 */
#include "support/game/GamepadCursor.h"

#include "app/input/pad/UIGamePadButton.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/Frames.h"

namespace Testing {

using namespace Velk;

Engine::Handle<UIPadInput> ShowGamepadCursor() {
    UIManager::I()->GetSystemUI()->LoadAndOpen("System/UIPadInput", SystemUI::Priority::UINotification);
    // The controller is asked for the cursor only after ten frames, which give the opened layout
    // time to come up.
    RunFrames(10);
    const Handle<UIPadInput> cursor = UIPadInputController::Find()->GetUIPadInput();
    if (cursor)
        cursor->SetDevice(PointerDeviceType::Gamepad);
    return cursor;
}

std::vector<std::string> GuideTexts(const Engine::Handle<UIPadInput>& cursor) {
    std::vector<std::string> texts;
    const Handle<SceneObject> strip = cursor ? cursor->GetSceneObject()->Find("Guide") : nullptr;
    if (!strip || !strip->IsActiveInHierarchy())
        return texts;
    for (const auto& entry : strip->GetComponentsInChildren<UIGamePadButton>())
        texts.push_back(entry->GetSceneObject()->Find("Text")->GetComponent<Text>()->GetText());
    return texts;
}

} // namespace Testing
