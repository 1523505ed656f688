/*
 * Turns a click on the object's Button into an InGamePauseScene event; m_Event is cast unchecked,
 * so its number must match a value of that enum.
 */
#include "ingame/pause/UIPauseMenuEventButton.h"

#include "app/scenes/AppGameSceneManager.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/pause/InGamePauseScene.h"

namespace Velk {

VELK_REGISTER(UIPauseMenuEventButton) {
    VELK_FIELDS(m_Event);
}

void UIPauseMenuEventButton::WhenCreated() {
    GetComponent<Button>()->onClick.Add(this, [this] {
        if (AppGameSceneManager::I())
            AppGameSceneManager::I()->Dispatch(static_cast<InGamePauseScene::Event>(m_Event));
    });
}

} // namespace Velk
