/*
 * Holds the loaded scenes, the active one and a persistent one, and loads or unloads them at the
 * end of a frame. Load and Unload only queue work and return its operation. The frame hook later
 * runs the queue in order and finishes each operation, with the error if the work threw.
 */
#include "engine/scene/Scene.h"

#include "engine/content/SceneFiles.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Request {
    Ptr<AsyncOperation> Operation;
    Action<> Work;
};

struct Scenes {
    std::vector<Ptr<Scene>> Loaded;
    Ptr<Scene> Persistent;
    Handle<Scene> Active;
    std::vector<Request> Requests;
    Action<Handle<Scene>, LoadSceneMode> OnLoaded;
};

Scenes scenes;
constinit Scene::Source sceneSource = nullptr;

Ptr<AsyncOperation> Enqueue(Action<> work) {
    return scenes.Requests.emplace_back(Make<AsyncOperation>(), std::move(work)).Operation;
}

void ServeRequests() {
    // The queue is emptied before it is run, so a request made by the work or by a listener lands
    // in a fresh list and waits for the next turn.
    for (const Request& request : std::exchange(scenes.Requests, {})) {
        Error error;
        try {
            request.Work();
        } catch (...) {
            error = Error::Current();
            EngineLog::Exception(error);
        }
        RunLogged(nullptr, [&] { request.Operation->Finish(error); });
    }
}

const FrameHook hook(FramePhase::End, &ServeRequests);
const ProcessReset reset(
    [] {
        // One assignment drops the scenes, the queued requests and the OnLoaded listeners. The
        // content source is kept outside the struct and survives.
        World::Clear();
        scenes = {};
    },
    ResetPhase::Services);

} // namespace

std::string Scene::Name() const {
    // Only the scene extension is cut off, so a scene created as "Level.2" keeps its full name.
    const std::filesystem::path file = std::filesystem::path(m_Path).filename();
    return file.extension() == SceneFiles::EXTENSION ? file.stem() : file;
}

std::vector<Handle<SceneObject>> Scene::Roots() const {
    return {m_Roots.begin(), m_Roots.end()};
}

Ptr<AsyncOperation> Scene::Load(std::string path, LoadSceneMode mode) {
    return Enqueue([path = std::move(path), mode] { LoadNow(path, mode); });
}

Ptr<AsyncOperation> Scene::Unload(const Handle<Scene>& scene) {
    return Enqueue({scene, &Scene::UnloadNow});
}

Handle<Scene> Scene::Create(std::string name) {
    return scenes.Loaded.emplace_back(Make<Scene>(std::move(name)));
}

Handle<Scene> Scene::Find(std::string_view name) {
    for (const Ptr<Scene>& scene : scenes.Loaded) {
        // The first match in load order wins. The persistent scene is not in this list and is
        // never found here.
        if (scene->Path() == name || scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

std::vector<Handle<Scene>> Scene::Loaded() {
    return {scenes.Loaded.begin(), scenes.Loaded.end()};
}

Handle<Scene> Scene::Active() {
    if (!scenes.Active) {
        scenes.Active = scenes.Loaded.empty() ? Create("Untitled") : Handle<Scene>(scenes.Loaded.front());
    }
    return scenes.Active;
}

void Scene::SetActive(const Handle<Scene>& scene) {
    scenes.Active = &*scene;
}

Handle<Scene> Scene::Persistent() {
    if (!scenes.Persistent) {
        scenes.Persistent = Make<Scene>("Persistent");
    }
    return scenes.Persistent;
}

Action<Handle<Scene>, LoadSceneMode>& Scene::OnLoaded() {
    return scenes.OnLoaded;
}

Scene::Source Scene::SetSource(Source source) {
    return std::exchange(sceneSource, source);
}

void Scene::LoadNow(const std::string& path, LoadSceneMode mode) {
    if (!sceneSource) {
        throw InvalidOperationException("There is no content to load the scene " + path + " from");
    }
    // Read before anything is unloaded, so a source that throws leaves the current scenes as they
    // were.
    const std::vector<Ptr<SceneObject>> roots = sceneSource(path);
    if (mode == LoadSceneMode::Single) {
        while (!scenes.Loaded.empty()) {
            scenes.Loaded.back()->UnloadNow();
        }
    } else {
        Active(); // made now if there is none, so that an additive scene never becomes it
    }
    // Created after the unloading loop, which runs until the list is empty and would take this
    // scene too.
    const Handle<Scene> scene = Create(path);
    if (mode == LoadSceneMode::Single) {
        // Active before its roots are added, so that what their components instantiate without a
        // parent while being created lands in this scene.
        SetActive(scene);
    }
    scene->AddRoots(roots);
    scenes.OnLoaded(scene, mode);
}

void Scene::AddRoots(const std::vector<Ptr<SceneObject>>& roots) {
    // All are in place before any component is created, so that each can find the others.
    std::vector<Ptr<Component>> components;
    m_Roots = roots;
    for (const Ptr<SceneObject>& root : roots) {
        root->m_Scene = this;
        root->CollectActivityChanges(components);
    }
    SceneObject::RefreshAll(components);
}

void Scene::UnloadEverything() {
    while (!scenes.Loaded.empty() || scenes.Persistent) {
        (scenes.Loaded.empty() ? scenes.Persistent : scenes.Loaded.back())->UnloadNow();
    }
}

void Scene::UnloadNow() {
    // Keeps the scene alive to the end of the call, since the list or the persistent pointer may
    // hold the last other reference.
    const Ptr<Scene> self = this;
    while (!m_Roots.empty()) {
        World::DestroyNow(*m_Roots.front());
    }
    Expire();
    std::erase(scenes.Loaded, self);
    if (scenes.Persistent == self) {
        scenes.Persistent = nullptr;
    }
}

} // namespace Engine
