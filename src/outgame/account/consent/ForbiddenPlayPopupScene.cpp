/*
 * Opens a fixed popup, holds scene creation until its layout has loaded, and answers Escape by
 * asking the application to quit.
 */
#include "outgame/account/consent/ForbiddenPlayPopupScene.h"

#include "engine/scene/World.h"

namespace Velk {

VELK_REGISTER(ForbiddenPlayPopupScene) {}

Routine ForbiddenPlayPopupScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI("New/TOS/DialogBase_W920_H494_Popup", false);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

bool ForbiddenPlayPopupScene::Escape() {
    World::RequestQuit();
    return true;
}

} // namespace Velk
