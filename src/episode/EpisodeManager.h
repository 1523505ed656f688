#pragma once

#include "episode/EpisodeCommandBase.h"
#include "episode/EpisodeParameter.h"
#include "framework/core/Singleton.h"

namespace Nivora {
class LockHandle;
}

namespace Velk {

class EpisodeDirector;
class EpisodeLayoutHelper;
class EpisodeStatus;
class IEpisodeCommandUnpacker;
class GimmickSetting;

/// Plays the story episodes on the stage of the map in play, one at a time. A caller asks for an episode by its full
/// name ("1_001_001_001") with Play; it may load it ahead with PreLoadScript. While it plays the field stands still:
/// enemies and their thinking, bullets, the quest's clocks and events, gimmicks, input but the episode's, the HUD.
/// Afterwards all is given back, and onCompleteEpisode is raised with the name, or onFailEpisode for an episode that
/// could not be played (its director logs why).
///
/// It also keeps the routines that commands start on targets, so that later commands can stop them (StartCoroutine).
class EpisodeManager : public Singleton<EpisodeManager> {
public:
    /// Plays the episode of that name, between fades, as not yet read; `onComplete` once it has ended, also when it
    /// could not be played. With `isNotEndEpisodeCameraControl` the camera is left as the episode leaves it.
    void PlayEpisode(std::string assetName, bool isNotEndEpisodeCameraControl, Action<> onComplete);
    /// Plays the episode of that name between its transitions, as not yet read: `onLoadComplete` once it has loaded,
    /// and the routine that `onAfterEpisode` makes before play comes back. Ends with the episode.
    Routine PlayEpisode(std::string assetName, EpisodeTransitionParam transition, Func<bool()> onLoadComplete,
                        Func<Routine()> onAfterEpisode);
    /// Plays the episode that the parameter describes: its before-episode step, the episode and those it chains, its
    /// after-episode step, then onCompleteEpisode. Ends at once, playing nothing, while another episode plays; the
    /// caller stays responsible for its request then.
    Routine Play(Ptr<EpisodeParameter> parameter);
    /// Loads the episode's script and resources ahead of its play, handing each command that asks for them the
    /// preload values, then calls back; also when it fails to load. Only calls back while an episode plays, or when
    /// that name is loaded or loading already.
    void PreLoadScript(const std::string& assetName, const Action<>& onComplete,
                       const std::vector<Ptr<Object>>& preloadValues);
    /// The same with a given source of commands.
    void PreLoad(const std::string& assetName, Ptr<IEpisodeCommandUnpacker> unpacker, const Action<>& onComplete,
                 const std::vector<Ptr<Object>>& preloadValues);
    bool ContainLoadRequest(const std::string& assetName) const;
    /// Ends the episode that plays now from outside: its screen closes and nothing it chains plays. The callback
    /// runs once it has ended, at once when none plays.
    void Kill(const Action<>& onKilled);

    /// An episode has ended: its name.
    Action<std::string> onCompleteEpisode;
    /// An episode could not be played: its name. onCompleteEpisode is not raised for it.
    Action<std::string> onFailEpisode;
    /// An episode is playing now.
    bool IsPlaying() const { return m_IsPlayingEpisode; }
    bool IsPlayingEpisode() const { return m_IsPlayingEpisode; }
    /// Runs the callback once, when an episode of that name has ended.
    void RegisterCompleteEvent(const std::string& assetName, const Action<>& onComplete);

    /// The layout helper on the manager's own object, found on first use.
    Handle<EpisodeLayoutHelper> LayoutHelper();
    /// Whether the map's engine scene is active, for the commands that change the 3D location: activating it makes
    /// it the active scene and its roots active; deactivating deactivates its roots. Nothing when it already is so.
    void SetActiveInGameScene(bool active);
    bool IsInGameActive() const { return m_IsIngameActive; }
    /// Reads that state from the engine: active when the map has no scene of its own.
    void Refresh();

    /// Starts the routine on this component and keeps it, with the command, its target and its kind, until it is
    /// killed; an entry stays after its routine has ended.
    RoutineHandle StartCoroutine(Routine routine, const Ptr<EpisodeCommandBase>& command,
                                 const Handle<SceneObject>& target, EpisodeCoroutine::Type type, Action<> onKill);
    /// From the newest to the oldest: each routine of that target and kind is stopped, its kill step run, its entry
    /// removed.
    void KillCoroutine(const Handle<SceneObject>& target, EpisodeCoroutine::Type type);
    void KillCoroutine(const EpisodeCommandBase& command);
    /// Every routine, newest first, as the episode's screen closes.
    void KillAllCoroutine();
    std::size_t CoroutineCount() const { return m_EpisodeCoroutineList.size(); }

    /// Where scripts come from, by episode name: for preloads and for the episodes that others chain. By default their
    /// bundles (EpisodeScriptUnpacker); a name that is not an episode's fails to load.
    using ScriptSource = Func<Ptr<IEpisodeCommandUnpacker>(std::string)>;
    void SetScriptSource(ScriptSource source) { m_ScriptSource = std::move(source); }
    /// The source of the script of that name, from the manager's source when there is one.
    static Ptr<IEpisodeCommandUnpacker> CreateUnpacker(const std::string& assetName);

    /// Asks the player whether to skip: a yes dispatches the screen's CompleteEpisode.
    static void DefaultSkipAction(const Ptr<EpisodeStatus>& status);
    /// The camera follows the player again over that many seconds, placed at once for none.
    static Routine DefaultResumeCameraFunc(float duration);

private:
    VELK_REFLECT(EpisodeManager);

    void OnRelease() override;
    void LoadRequest(const std::string& assetName, Ptr<IEpisodeCommandUnpacker> unpacker, const Action<>& onComplete,
                     std::optional<std::vector<Ptr<Object>>> preloadValues);
    /// False while an episode plays.
    bool PlayRequest(const Ptr<EpisodeParameter>& parameter);
    Routine PlayRoutine(Ptr<EpisodeParameter> parameter, Ptr<EpisodeDirector> director);
    void FreezeField();
    void ThawField();
    void PauseManager();
    void ResumeManager();
    template <class Match>
    void KillWhere(const Match& match);
    /// onCompleteEpisode, then the callbacks registered for that name, which are then forgotten.
    void RaiseComplete(const std::string& assetName);

    ScriptSource m_ScriptSource;
    Handle<EpisodeLayoutHelper> m_LeyoutHelper;
    Ptr<LockHandle> m_MapGimmickLockHandle;
    Ptr<LockHandle> m_PlayGimmickLockHandle;
    Ptr<LockHandle> m_InputLockHandle;
    Ptr<LockHandle> m_PlayerControlLockHandle;
    std::vector<Handle<GimmickSetting>> m_HiddenGimmicks;
    bool m_IsIngameActive = true;
    std::vector<Ptr<EpisodeDirector>> m_Loadings;
    Ptr<EpisodeDirector> m_Playing;
    RoutineHandle m_PlayRoutine;
    bool m_IsPlayingEpisode = false;
    std::vector<EpisodeCoroutine> m_EpisodeCoroutineList;
    uint64_t m_CoroutineSerial = 0;
    std::vector<std::pair<std::string, Action<>>> m_CompleteEvents;
};

} // namespace Velk
