#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Nivora::SceneManagement {

/// For a scene that needs an engine scene loaded for as long as it is on the stack.
class IRequireEngineScene {
public:
    virtual ~IRequireEngineScene() = default;
    /// Empty for none.
    virtual std::string GetRequiredEngineSceneName() const = 0;
};

/// Counts the holders of each key.
template <class Key>
class ResourceCounter {
public:
    /// True for the first holder.
    bool Hold(const Key& key) { return ++m_Container[key] == 1; }
    /// True for the last holder.
    bool Release(const Key& key) { return --m_Container[key] == 0; }

    bool Contains(const Key& key) const {
        const auto found = m_Container.find(key);
        return found != m_Container.end() && found->second > 0;
    }

private:
    std::map<Key, int> m_Container;
};

/// The transition component that keeps an engine scene loaded, additively, while some scene requires it. It unloads
/// and loads in the middle of a transition.
class SharedEngineScene : public GameSceneManagerComponent {
public:
    /// Has the engine scene reloaded in the next transition, if it is still required then.
    void SetDirty(const std::string& sceneName);

    void OnPrepareScene(const Ptr<GameScene>& scene) override;
    Routine OnStartChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnStartExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnMiddleOfTransition(Ptr<GameScene> nextScene) override;

protected:
    virtual Routine LoadScene(std::string name);
    virtual Routine UnloadScene(std::string name);

private:
    /// Without repeats, in the order added.
    using Names = std::vector<std::string>;

    void Release(const GameSceneList& scenes);

    ResourceCounter<std::string> m_EngineScenes;
    Names m_DirtyScenes;
    Names m_ScenesToLoad;
    Names m_ScenesToUnload;
    std::set<std::string> m_LoadedScenes;
};

} // namespace Nivora::SceneManagement
