#pragma once

#include "assets/AssetPathCategory.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Engine {
class Scene;
}

namespace Velk {

class Episode3DFieldScroller;
class MapSetting;

/// Swaps an episode scene in for the others: loaded hidden with the episode, shown when the command runs, its
/// location registered with the stage, unloaded at the end. A second command for a scene that another already loads
/// takes that scene by its name and leaves its loading and unloading to the first.
class SceneChange3dEpisodeCommand : public EpisodeCommandBase {
public:
    std::string MapId;
    std::string UniqueId;
    std::string LocationName;
    Episode::AvaterLayoutType LayoutType = Episode::AvaterLayoutType::Solo;

    /// "00000000012_ep_003" of map 12 and unique id 3; none when either is no number.
    static std::optional<AssetPath::AssetPathData> ScenePath(const std::string& mapId, const std::string& uniqueId);
    /// The location of the scene: its root "EpisodeLocation", or that root's child of the given name.
    static Handle<Transform> FindLocation(const Handle<Scene>& scene, const std::string& locationName);
    const Handle<Scene>& KeptScene() const { return m_Scene; }

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoEnter(Ptr<EnterParameter> parameter) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

    /// Hides every scene of the container and shows this one as the active scene.
    void ShowScene(const ExecuteParameter& parameter);
    /// The load step's own work once the scene is in, before it is hidden.
    virtual void OnSceneLoaded() {}
    /// Whether loading this scene hides the episode's other scenes too.
    virtual bool HidesOtherScenesOnLoad() const { return true; }

    std::optional<AssetPath::AssetPathData> m_ScenePath;
    std::string m_SceneName;
    Handle<Scene> m_Scene;
    Handle<MapSetting> m_MapSetting;
    /// This command loaded the scene, and so unloads it.
    bool m_IsLoader = false;

private:
    VELK_REFLECT(SceneChange3dEpisodeCommand);
};

/// The same with scenery that scrolls past endlessly, and no location of its own.
class SceneChange3dLoopEpisodeCommand final : public SceneChange3dEpisodeCommand {
public:
    float Speed = 0;

protected:
    Routine DoEnter(Ptr<EnterParameter> parameter) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    void OnSceneLoaded() override;
    /// The scrolling scenery comes in beside the other scenes, which keep showing until it runs.
    bool HidesOtherScenesOnLoad() const override { return false; }

private:
    VELK_REFLECT(SceneChange3dLoopEpisodeCommand);
    void Scroll(const ExecuteParameter& parameter);

    std::vector<Handle<Episode3DFieldScroller>> m_ScrollObjects;
};

} // namespace Velk
