#include "app/sceneui/SceneUI.h"

namespace Velk {

void SceneUI::AddGamePadControlUI(const Ptr<UIInstance>&) {
    VELK_PENDING("SceneUI::AddGamePadControlUI");
}
void SceneUI::RemoveGamePadControlUI(const Ptr<UIInstance>&) {}
Ptr<GamePadControllInfo> SceneUI::GetGamePadControllInfo() const {
    return nullptr;
}
bool SceneUI::DispatchGamePadEvent(GamePadIconType) {
    return false;
}

} // namespace Velk
