/*
 * Carries the 3D scene commands through load, enter, execute or skip, and exit, sharing the scene
 * name, scene handle and loader flag between those steps. The load step builds the name, brings
 * the scene in and leaves it hidden. Enter hands its location to the talk stage, and execute or
 * complete makes it the one visible scene of the container. The looping variant reuses the load,
 * show and exit steps, and adds copies of a scroller that it sets up during the load and starts
 * when the scene is shown.
 */
#include "episode/commands/SceneChangeCommands.h"

#include "assets/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/stage/EpisodeStageSets.h"
#include "ingame/map/MapSetting.h"

namespace Velk {

VELK_REGISTER(SceneChange3dEpisodeCommand) {
    VELK_FIELDS(MapId, UniqueId, LocationName, LayoutType);
}
VELK_REGISTER(SceneChange3dLoopEpisodeCommand) {
    VELK_FIELDS(Speed);
}

namespace {

// Works on the roots alone, which hides or shows whatever hangs below them; a null scene or root
// is passed over.
void SetRootsActive(const Handle<Scene>& scene, bool active) {
    if (scene)
        for (const Handle<SceneObject>& root : scene->Roots())
            if (root)
                root->SetActive(active);
}

// Takes the first setting in root order, searching each root's children too; null means no scene
// or no setting in it.
Handle<MapSetting> FirstMapSetting(const Handle<Scene>& scene) {
    if (scene)
        for (const Handle<SceneObject>& root : scene->Roots())
            if (const Handle<MapSetting> setting = root ? root->GetComponentInChildren<MapSetting>() : nullptr)
                return setting;
    return nullptr;
}

// The filter drops entries whose scene handle is empty, and a missing resource gives an empty
// list.
std::vector<Handle<Scene>> ContainerScenes(const Ptr<EpisodeResource>& resource) {
    return resource ? resource->GetLoadScenes([](const std::string&, const Handle<Scene>& scene) { return !!scene; })
                    : std::vector<Handle<Scene>>{};
}

} // namespace

std::optional<AssetPath::AssetPathData> SceneChange3dEpisodeCommand::ScenePath(const std::string& mapId,
                                                                               const std::string& uniqueId) {
    const auto map = EpisodeNumberField(mapId, "MapId");
    const auto unique = EpisodeNumberField(uniqueId, "UniqueId");
    // The map id is cast to an unsigned type below, so a negative one such as -1 would turn into a
    // huge id; it counts as no path instead. The unique id stays signed and is not range checked.
    if (!map || !unique || *map < 0)
        return std::nullopt;
    return AssetPath::EpisodeScene::NameData(static_cast<uint64_t>(*map), static_cast<int32_t>(*unique));
}

Handle<Transform> SceneChange3dEpisodeCommand::FindLocation(const Handle<Scene>& scene,
                                                            const std::string& locationName) {
    if (!scene)
        return nullptr;
    // The first root with the fixed name decides: if the named child is not under it, no further
    // root is searched.
    for (const Handle<SceneObject>& root : scene->Roots())
        if (root && root->Name() == Episode::EPISODE_LOCATION_ROOT_OBJECT_NAME)
            return locationName.empty() ? root->GetTransform() : root->GetTransform()->Find(locationName);
    return nullptr;
}

Routine SceneChange3dEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    m_ScenePath = ScenePath(MapId, UniqueId);
    if (!m_ScenePath)
        co_return;
    // The name is kept before the check for an already loaded scene, because a command that leaves
    // the loading to another still finds the scene by this name in later steps.
    m_SceneName = m_ScenePath->AssetName;
    if (!resource || resource->IsLoadedScene(*m_ScenePath))
        co_return;
    // Only the command that gets this far owns the scene, and DoExit unloads on the strength of
    // this flag.
    m_IsLoader = true;
    const Ptr<Future<>> loading = resource->LoadScene(*m_ScenePath);
    co_await WaitUntil([loading] { return loading->Completed(); });
    m_Scene = Scene::Find(m_SceneName);
    // The in-game scene stays off from here until DoExit turns it back on.
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->SetActiveInGameScene(false);
    if (HidesOtherScenesOnLoad())
        for (const Handle<Scene>& other : ContainerScenes(resource))
            if (other != m_Scene)
                SetRootsActive(other, false);
    m_MapSetting = FirstMapSetting(m_Scene);
    // The map setting is initialized while the scene's roots have not yet been hidden by this
    // step; the flag is set first so that it is in place when Initialize runs.
    if (m_MapSetting) {
        m_MapSetting->SetForceFindAllPointLightFlag(true);
        m_MapSetting->Initialize();
    }
    // The hook comes before the hiding, so root objects it adds to the scene are hidden along with
    // the rest.
    OnSceneLoaded();
    SetRootsActive(m_Scene, false);
}

Routine SceneChange3dEpisodeCommand::DoEnter(Ptr<EnterParameter> parameter) {
    // A scene that an earlier command loads is taken by its name, so that its location is registered too.
    if (!m_Scene && !m_SceneName.empty())
        m_Scene = Scene::Find(m_SceneName);
    // Without a 3D talk status there is no stage to register with, and the step ends quietly.
    const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>();
    if (!stage)
        return {};
    stage->RegisterLocationTransform(FindLocation(m_Scene, LocationName), LayoutType);
    if (EpisodeManager::IsValid())
        stage->RegisterLayoutHelper(EpisodeManager::I()->LayoutHelper());
    return {};
}

void SceneChange3dEpisodeCommand::ShowScene(const ExecuteParameter& parameter) {
    // This command's own scene is hidden here too and switched on again below. If it cannot be
    // found, the container's scenes stay hidden.
    for (const Handle<Scene>& scene : ContainerScenes(parameter.Resource()))
        SetRootsActive(scene, false);
    if (!m_SceneName.empty())
        m_Scene = Scene::Find(m_SceneName);
    if (!m_Scene)
        return;
    Scene::SetActive(m_Scene);
    SetRootsActive(m_Scene, true);
}

Routine SceneChange3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    ShowScene(*parameter);
    return {};
}

void SceneChange3dEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    // When everything is skipped the scene swap is left out; a skip of this command alone still
    // shows the scene, so later commands play in the right place.
    if (!parameter->SkipAll)
        ShowScene(*parameter);
}

Routine SceneChange3dEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // The setting is disabled before the unload starts, while its scene is still there.
    if (m_MapSetting)
        m_MapSetting->SetEnabled(false);
    if (m_IsLoader && m_Scene) {
        const Ptr<AsyncOperation> unloading = Scene::Unload(m_Scene);
        if (unloading)
            co_await WaitUntil([unloading] { return unloading->IsDone(); });
    }
    // The handle is dropped and the in-game scene comes back for a command that did not load the
    // scene as well.
    m_Scene = nullptr;
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->SetActiveInGameScene(true);
}

// Scenery that scrolls.

void SceneChange3dLoopEpisodeCommand::OnSceneLoaded() {
    Handle<Episode3DFieldScroller> source;
    for (const Handle<SceneObject>& root : m_Scene->Roots())
        if ((source = root ? root->GetComponent<Episode3DFieldScroller>() : nullptr))
            break;
    if (!source)
        return;
    // The count includes the source piece itself, so the loop below makes one copy fewer.
    const int32_t count = source->CreateObjectNum();
    // The base is read once, before any Setup call, so that all pieces are placed from the same
    // point.
    const Vector3 base = source->GetTransform()->Position();
    m_ScrollObjects = {source};
    for (int32_t k = 1; k < count; ++k) {
        const Handle<SceneObject> copy = Instantiate(source->GetSceneObject(), source->GetTransform());
        // A root of the scene that the source piece belongs to.
        copy->GetTransform()->SetParent(nullptr);
        m_ScrollObjects.push_back(copy->GetComponent<Episode3DFieldScroller>());
    }
    // The indices are centred on the source position: 5 pieces get -2, -1, 0, 1, 2, and 4 pieces
    // get -2, -1, 0, 1.
    for (int32_t k = 0; k < count; ++k)
        if (m_ScrollObjects[static_cast<std::size_t>(k)])
            m_ScrollObjects[static_cast<std::size_t>(k)]->Setup(base, Speed, k - count / 2);
}

// Replaces the base step without calling it, so no location or layout helper is registered; only
// the scene lookup remains.
Routine SceneChange3dLoopEpisodeCommand::DoEnter(Ptr<EnterParameter>) {
    if (!m_Scene && !m_SceneName.empty())
        m_Scene = Scene::Find(m_SceneName);
    return {};
}

void SceneChange3dLoopEpisodeCommand::Scroll(const ExecuteParameter& parameter) {
    ShowScene(parameter);
    if (!m_Scene)
        return;
    // The list is empty when this command did not load the scene, since OnSceneLoaded fills it.
    // The pieces are then gathered from the scene's roots, given this command's speed, and kept
    // for a later call.
    if (m_ScrollObjects.empty())
        for (const Handle<SceneObject>& root : m_Scene->Roots())
            if (const auto scroller = root ? root->GetComponent<Episode3DFieldScroller>() : nullptr) {
                scroller->Setup(Speed);
                m_ScrollObjects.push_back(scroller);
            }
    for (const Handle<Episode3DFieldScroller>& piece : m_ScrollObjects)
        if (piece)
            piece->Play();
}

Routine SceneChange3dLoopEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    Scroll(*parameter);
    return {};
}

void SceneChange3dLoopEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    if (!parameter->SkipAll)
        Scroll(*parameter);
}

} // namespace Velk
