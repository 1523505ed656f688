#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class LoadSceneMode {
    Single = 0,
    Additive = 1
};

/// An engine scene: root objects that are loaded and unloaded together. Its handles test false once it is unloaded.
class Scene final : public Object {
public:
    /// Builds the roots of the named scene as templates. Throws if there is no such scene.
    using Source = std::vector<Ptr<SceneObject>> (*)(const std::string& name);

    explicit Scene(std::string path) : m_Path(std::move(path)) {}

    /// As it was loaded: "App/Scenes/Common".
    const std::string& Path() const { return m_Path; }
    /// "Common", also for "map/10100000001.scene".
    std::string Name() const;
    std::vector<Handle<SceneObject>> Roots() const;

    /// Lands at the end of the frame, after that frame's destroys. A single load unloads every other scene and
    /// becomes the active one. A failure is logged and is the operation's error.
    static Ptr<AsyncOperation> Load(std::string path, LoadSceneMode mode = LoadSceneMode::Single);
    static Ptr<AsyncOperation> Unload(const Handle<Scene>& scene);
    /// An empty scene, loaded additively at once.
    static Handle<Scene> Create(std::string name);

    /// By path or by name.
    static Handle<Scene> Find(std::string_view name);
    /// In the order of loading.
    static std::vector<Handle<Scene>> Loaded();
    /// Where new roots go. There always is one.
    static Handle<Scene> Active();
    static void SetActive(const Handle<Scene>& scene);
    /// Holds the objects that survive scene loads.
    static Handle<Scene> Persistent();

    static Action<Handle<Scene>, LoadSceneMode>& OnLoaded();
    /// Returns the source that it replaces.
    static Source SetSource(Source source);

private:
    friend class SceneObject;
    friend class World;

    static void LoadNow(const std::string& path, LoadSceneMode mode);
    static void UnloadEverything();
    void AddRoots(const std::vector<Ptr<SceneObject>>& roots);
    void UnloadNow();

    std::string m_Path;
    std::vector<Ptr<SceneObject>> m_Roots;
};

} // namespace Engine
