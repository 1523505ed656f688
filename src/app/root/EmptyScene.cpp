#include "app/root/EmptyScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/Reboot.h"
#include "engine/content/Resources.h"
#include "engine/scene/World.h"

namespace Velk {

VELK_REGISTER(EmptyScene) {}

std::string EmptyScene::GetRequiredEngineSceneName() const {
    return Scenes::EmptyPath;
}

Routine EmptyScene::OnCreateSceneImpl() {
    co_await Reboot::ReleaseGameManagers();
    co_await Reboot::UnloadTexts();
    Resources::UnloadUnused();
    co_await NextFrame();
    co_await NextFrame();
    // The engine scene's own Reboot may have started already; Run starts the unload only once.
    if (const Handle<SceneObject> empty = World::Find("Empty"))
        empty->GetOrAddComponent<Reboot>()->Run();
    while (true)
        co_await NextFrame();
}

} // namespace Velk
