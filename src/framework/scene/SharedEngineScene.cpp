/*
 * Counts which engine scenes the stacked scenes need, and loads and unloads them to match.
 * Preparing a scene takes a hold, and the start of a change or exit gives holds back; both merely
 * note names in lists. The middle of the transition then works through those lists, with the
 * counts deciding what is still wanted.
 */
#include "framework/scene/SharedEngineScene.h"

#include "engine/scene/Scene.h"
#include "framework/scene/GameScene.h"

namespace Nivora::SceneManagement {

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void AddName(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && !Has(names, name))
        names.push_back(name);
}

std::string GetSceneName(const Ptr<GameScene>& scene) {
    const Ptr<IRequireEngineScene> requirer = scene.As<IRequireEngineScene>();
    return requirer ? requirer->GetRequiredEngineSceneName() : "";
}

} // namespace

void SharedEngineScene::SetDirty(const std::string& sceneName) {
    AddName(m_DirtyScenes, sceneName);
}

// The incoming scene takes its hold before the outgoing ones give theirs back. If both need the
// same engine scene, its count goes 1, 2, 1, and it is neither unloaded nor loaded again. An empty
// name is counted too, but AddName keeps it off the list.
void SharedEngineScene::OnPrepareScene(const Ptr<GameScene>& scene) {
    if (const std::string name = GetSceneName(scene); m_EngineScenes.Hold(name))
        AddName(m_ScenesToLoad, name);
}

Routine SharedEngineScene::OnStartChangeTransition(Ptr<GameScene>, GameSceneList lastScenes) {
    Release(lastScenes);
    return {};
}

Routine SharedEngineScene::OnStartExitTransition(Ptr<GameScene>, GameSceneList lastScenes) {
    Release(lastScenes);
    return {};
}

void SharedEngineScene::Release(const GameSceneList& scenes) {
    for (const Ptr<GameScene>& scene : scenes) {
        if (const std::string name = GetSceneName(scene); m_EngineScenes.Release(name))
            AddName(m_ScenesToUnload, name);
    }
}

Routine SharedEngineScene::OnMiddleOfTransition(Ptr<GameScene>) {
    // Scenes pushed while this waits add names, which are left for their own transitions.
    const Names toUnload = std::exchange(m_ScenesToUnload, {});
    const Names dirty = std::exchange(m_DirtyScenes, {});
    const Names toLoad = std::exchange(m_ScenesToLoad, {});

    for (const std::string& name : toUnload) {
        if (m_LoadedScenes.erase(name) > 0)
            co_await UnloadScene(name);
    }
    // Comes after the unloads, so a name just unloaded is skipped here, as is one that is still to
    // be loaded for the first time.
    for (const std::string& name : dirty) {
        if (m_LoadedScenes.contains(name) && m_EngineScenes.Contains(name)) {
            co_await UnloadScene(name);
            co_await LoadScene(name);
        }
    }
    for (const std::string& name : toLoad) {
        // A name whose holders have all gone is skipped. The name is marked before the wait, so
        // that an overlapping transition does not load it a second time.
        if (m_EngineScenes.Contains(name) && m_LoadedScenes.insert(name).second)
            co_await LoadScene(name);
    }
}

Routine SharedEngineScene::LoadScene(std::string name) {
    co_await Scene::Load(name, LoadSceneMode::Additive);
    co_await NextFrame();
}

Routine SharedEngineScene::UnloadScene(std::string name) {
    if (const Handle<Scene> scene = Scene::Find(name))
        co_await Scene::Unload(scene);
}

} // namespace Nivora::SceneManagement
