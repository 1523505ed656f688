/*
 * Takes the client apart in two stages and loads its main scene again. RebootStart runs in the old
 * client: it fades out, releases the play objects, map, texts and assets, and then moves to the
 * empty scene. There the component's Unload clears what is left and sets a flag, on which
 * UpdateStep loads the main scene. Managers are tested before use throughout, since a reboot can
 * come at a time when some of them do not exist.
 */
#include "app/shell/Reboot.h"

#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/players/PlayerManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "combat/bullets/BulletManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "ingame/map/MapManager.h"
#include "presentation/camera/CameraManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(Reboot) {
    VELK_FIELDS(m_IsUnloadFinish);
}

namespace {

const char* const COMMON_SCENE_NAME = "Common";

// GameManager sits on the same object, so this ends it too. A scene manager that is already gone
// is no error.
void DestroySceneManager() {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        Destroy(scenes->GetSceneObject());
}

} // namespace

// The enemies' release is awaited, so it is complete before the bullets and characters are
// cleared. Each manager is tested just before its use, as others may have changed during that
// wait.
Routine Reboot::ReleaseGameManagers() {
    if (CameraManager::IsValid())
        CameraManager::I()->Clear();
    if (PlayerManager::IsValid())
        PlayerManager::I()->DestroyAll();
    if (EnemyManager::IsValid())
        co_await EnemyManager::I()->ReleaseAll(true);
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(true);
    if (CharacterManager::IsValid())
        CharacterManager::I()->Clear();
}

Routine Reboot::UnloadCommonScene() {
    if (const Handle<Scene> common = Scene::Find(COMMON_SCENE_NAME))
        co_await Scene::Unload(common);
}

Routine Reboot::UnloadTexts() {
    TextHolder::Unload(TextHolder::AllCategories());
    co_await NextFrame();
}

Routine Reboot::ReleaseUnusedAssets() {
    // Memory is counted rather than collected, so only the assets that the store keeps are left to free.
    co_await NextFrame();
    Resources::UnloadUnused();
    co_await NextFrame();
}

// The flags that callbacks set are shared with them, as a callback may come after its routine has been stopped.

Routine Reboot::RebootStart(bool isRemoveCache) {
    if (UIManager::IsValid()) {
        const auto faded = std::make_shared<bool>(false);
        UIManager::I()->Fade()->Out(UIFade::FadeOutColor, [faded] { *faded = true; }, 0);
        // Holds the teardown until the fade reports its end, so that the clearing happens behind
        // the faded screen.
        co_await WaitUntil([faded] { return *faded; });
    }
    co_await ReleaseGameManagers();
    if (MapManager::IsValid())
        co_await MapManager::I()->ReleaseMapResources(true);
    if (UIManager::IsValid())
        UIManager::I()->ForceReleaseBlurImage();
    co_await UnloadCommonScene();
    co_await UnloadTexts();
    // Comes after the other releases, because an asset still in use would not be unloaded.
    co_await ReleaseUnusedAssets();

    // Starts as true when there is no resource manager, so the wait below passes at once.
    const auto cleared = std::make_shared<bool>(!ResourceManager::IsValid());
    if (ResourceManager::IsValid())
        ResourceManager::I()->AllCacheClear(isRemoveCache, [cleared] { *cleared = true; });
    co_await WaitUntil([cleared] { return *cleared; });
    Scene::Load(Scenes::EmptyPath, LoadSceneMode::Single);
    // Must stay last: this routine was started on GameManager, whose object is destroyed here, so
    // no later step could be relied on.
    DestroySceneManager();
}

void Reboot::Run() {
    // WhenStarted calls Run as well, so a call made earlier by hand turns that one into a no-op.
    if (std::exchange(m_IsUnloadStarted, true))
        return;
    StartRoutine(Unload());
}

Routine Reboot::Unload() {
    Tweens::Clear();
    if (ResourceManager::IsValid()) {
        // The first pass destroys the scene manager when it reports back. Managers may go during
        // the wait that follows, which is why the resource manager is tested again before the
        // second pass.
        ResourceManager::I()->AllCacheClear(true, {this, [] { DestroySceneManager(); }});
        co_await WaitSeconds(SETTLE_SECONDS);
    }
    if (ResourceManager::IsValid()) {
        const auto cleared = std::make_shared<bool>(false);
        ResourceManager::I()->AllCacheClear(true, {this, [cleared] { *cleared = true; }});
        co_await WaitUntil([cleared] { return *cleared; });
    }
    // Covers the case in which no callback has destroyed the scene manager yet.
    DestroySceneManager();
    if (const Handle<Scene> common = Scene::Find(COMMON_SCENE_NAME)) {
        co_await Scene::Unload(common);
        co_await NextFrame();
    }
    // An old main scene is unloaded here, so that the load in UpdateStep starts from a new one.
    if (const Handle<Scene> main = Scene::Find(Scenes::MainSceneName)) {
        co_await Scene::Unload(main);
        co_await NextFrame();
    }
    co_await NextFrame();
    co_await ReleaseUnusedAssets();
    co_await WaitSeconds(SETTLE_SECONDS);
    // Hands over to UpdateStep, which loads the scene from the update and not from within this
    // routine.
    m_IsUnloadFinish = true;
}

void Reboot::UpdateStep() {
    // The exchange takes the flag back as it reads it, so one finished unload causes one load.
    if (std::exchange(m_IsUnloadFinish, false))
        Scene::Load(Scenes::MainSceneName, LoadSceneMode::Single);
}

} // namespace Velk
