/*
 * Keeps the pad controls of the registered layouts, merges what they offer into one info object
 * and passes button presses to them.
 */
#include "app/input/pad/GamePadControlUI.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/sceneui/SceneUI.h"

namespace Velk {

void SceneUI::AddGamePadControlUI(const Ptr<UIInstance>& instance) {
    if (const Handle<GamePadControlUI> control = instance->GetComponent<GamePadControlUI>())
        m_GamePadUIList.push_back(control);
}

void SceneUI::RemoveGamePadControlUI(const Ptr<UIInstance>& instance) {
    std::erase(m_GamePadUIList, instance->GetComponent<GamePadControlUI>());
}

Ptr<GamePadControllInfo> SceneUI::GetGamePadControllInfo() const {
    const auto info = Make<GamePadControllInfo>();
    for (const Handle<GamePadControlUI>& control : m_GamePadUIList) {
        if (control)
            control->AddTo(*info);
    }
    return info;
}

bool SceneUI::DispatchGamePadEvent(GamePadIconType button) {
    const auto takes = [&](const Handle<GamePadControlUI>& control) { return control && control->Dispatch(button); };
    // Asks in the order of registration and stops at the first control that takes the button. The
    // copy lets a handler load or close layouts without breaking the loop.
    return std::ranges::any_of(std::vector(m_GamePadUIList), takes);
}

} // namespace Velk
