/*
 * Forwards a click on the home button to the scene manager, and drops it when there is none.
 */
#include "outgame/header/UIPageHeaderHome.h"

#include "app/scenes/AppGameSceneManager.h"

namespace Velk {

VELK_REGISTER(UIPageHeaderHome) {
    VELK_METHODS(OnClickHome);
}

void UIPageHeaderHome::OnClickHome() {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch("HOME");
}

} // namespace Velk
