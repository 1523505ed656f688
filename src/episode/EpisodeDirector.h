#pragma once

#include "engine/core/Enum.h"
#include "episode/EpisodeParameter.h"
#include "episode/script/EpisodeScriptUnpacker.h"

namespace Engine {
class Component;
}

namespace Velk {

class Episode;
class EpisodeParameter;
class EpisodeResource;

/// Carries one request of one episode from loading to its end: turns the script into commands, lets every command
/// load into a new resource, then fades, opens the episode's screen and waits until it is gone; plays the episodes
/// that it chains in the same routine; runs the caller's after-episode step, gives the field back and fades in.
///
/// An episode that cannot be played (its script fails to load or read, is empty, or does not begin with the header)
/// logs one error naming it and is given up: the before-episode step runs, no screen opens, the after-episode step
/// does not run, the field comes back and the end transition plays. IsFailed then tells the manager so.
class EpisodeDirector final : public Object {
public:
    VELK_MEMBER_ENUM(EpisodeState, None = 0, StartLoad = 1, FinishLoad = 2, StartEpisodeScene = 3,
                     FinishEpisodeScene = 4, Complete = 5);

    /// Without preload values the commands that take them are given none; with an empty list, an empty list.
    EpisodeDirector(Handle<Component> manager, std::string episodeName,
                    std::optional<std::vector<Ptr<Object>>> preloadParams);

    /// Only from None; otherwise nothing happens, the callback included. The callback runs once the first episode
    /// has loaded, or has failed to.
    void Load(Ptr<IEpisodeCommandUnpacker> unpacker, Action<> onComplete);
    /// The play routine, which the manager runs; `afterStartFade` once the start transition is over.
    Routine Play(Ptr<EpisodeParameter> parameter, Action<> afterStartFade);
    /// Ends the episode from outside: its screen closes and no chained episode plays. The callback runs once the
    /// director is complete, at once when a kill was asked for before or the last screen has just closed.
    void Kill(Action<> onKilled);

    const std::string& EpisodeName() const { return m_EpisodeName; }
    EpisodeState State() const { return m_State; }
    void SetState(EpisodeState state) { m_State = state; }
    /// The first episode could not be played.
    bool IsFailed() const { return m_IsFailed; }
    /// The episode on the screen, or that was on it last.
    const Ptr<Episode>& CurrentEpisode() const { return m_Episode; }

    /// Dispatches "OPEN_EPISODE" with the episode, which the in-game scene answers by pushing its screen.
    static void OpenScene(const Ptr<Episode>& episode);
    /// Dispatches the screen's CompleteEpisode.
    static void CloseScene();

private:
    struct Loaded final : Object {
        EpisodeCommands commands;
        Ptr<EpisodeResource> resource;
        /// Why it cannot be played; empty when it can.
        std::string failure;
    };

    Routine PreLoadInternal(Ptr<IEpisodeCommandUnpacker> unpacker, Ptr<Loaded> loaded);
    Routine LoadAsset(Ptr<Loaded> loaded);
    Routine LoadCommand(Ptr<EpisodeCommandBase> command, Ptr<EpisodeResource> resource, Ptr<Object> running);
    Routine PlayScreens(Ptr<EpisodeParameter> parameter);
    /// The exit steps of an episode whose screen never opened, side by side, without screens: what the commands'
    /// loads took is given back.
    static Routine ExitUnshown(Ptr<Episode> episode);
    Routine KillRoutine(Action<> onKilled);
    static Routine StartFadeEpisode(Ptr<EpisodeParameter> parameter);
    static Routine EndFadeEpisode(Ptr<Episode> episode, EpisodeTransitionType fallback);
    void ReleaseAssets() const;
    void Fail(const std::string& why);

    Handle<Component> m_Manager;
    std::string m_EpisodeName;
    bool m_IsKill = false;
    bool m_IsFailed = false;
    Ptr<Loaded> m_First;
    std::optional<std::vector<Ptr<Object>>> m_PreloadParams;
    EpisodeState m_State = EpisodeState::None;
    Ptr<Episode> m_Episode;
};

} // namespace Velk
