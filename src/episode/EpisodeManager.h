#pragma once

#include "engine/core/Enum.h"
#include "framework/core/Singleton.h"

namespace Velk {

/// How the screen goes into and out of an episode.
VELK_ENUM(EpisodeTransitionType, None = 0, Fade = 1, Tips = 2, WhiteFade = 3);

struct EpisodeTransitionParam {
    EpisodeTransitionType StartTransitionType = EpisodeTransitionType::Fade;
    EpisodeTransitionType EndTransitionType = EpisodeTransitionType::Fade;
};

/// What an episode's after-episode step may change of how the episode ends.
struct EpisodeEndState {
    /// The episode ends without fading the screen back in.
    bool ImmediateKeepFade = false;
};

/// Handed to the after-episode step of an episode.
class EpisodeAfterParam final : public Object {
public:
    EpisodeEndState Episode;
};

/// An episode to play: its bundle name, whether it counts as read, its transitions and the steps run around it.
class EpisodeParameter final : public Object {
public:
    EpisodeParameter(std::string assetName, bool isAlreadyRead)
        : AssetName(std::move(assetName)), IsAlreadyRead(isAlreadyRead) {}

    void SetTransition(EpisodeTransitionType start, EpisodeTransitionType end) {
        Transition = {.StartTransitionType = start, .EndTransitionType = end};
    }

    /// The scene event that ends the episode on the screen.
    static constexpr const char* COMPLETE_EPISODE_EVENT = "CompleteEpisode";

    std::string AssetName;
    bool IsAlreadyRead = false;
    /// Whether the player may skip it.
    bool IsSkippable = true;
    EpisodeTransitionParam Transition;
    /// Run when the player skips it.
    Action<> OnSkip;
    /// Once its assets have loaded, and when its first command runs.
    Action<> OnLoadComplete;
    Action<> OnExecuteFirstCommand;
    /// Run before the episode starts.
    Func<Routine()> OnBeforeEpisode;
    /// Run after the episode, before its assets are released.
    Func<Routine(Ptr<EpisodeAfterParam>)> OnAfterEpisode;
    /// Puts the game camera back at the end over the seconds the episode asks for; none leaves the player's own.
    Func<Routine(float)> ResumeCameraFunc;
};

/// Plays the story episodes on the stage of the map in play.
class EpisodeManager : public Singleton<EpisodeManager> {
public:
    /// Plays the episode of that bundle name; `onComplete` once it has ended. With `isNotEndEpisodeCameraControl` the
    /// camera is left as the episode leaves it.
    void PlayEpisode(std::string assetName, bool /*isNotEndEpisodeCameraControl*/, Action<> onComplete) {
        VELK_PENDING("EpisodeManager::PlayEpisode");
        onComplete();
        onCompleteEpisode(assetName);
    }
    /// Plays the episode of that bundle name between its transitions, as not yet read: `onLoadComplete` once it has
    /// loaded, and the routine that `onAfterEpisode` makes before play comes back. Ends with the episode; none plays
    /// yet, so each ends at once, after its after-episode routine.
    Routine PlayEpisode(std::string assetName, EpisodeTransitionParam /*transition*/, Func<bool()> /*onLoadComplete*/,
                        Func<Routine()> onAfterEpisode) {
        VELK_PENDING("EpisodeManager::PlayEpisode");
        if (onAfterEpisode)
            co_await onAfterEpisode();
        onCompleteEpisode(assetName);
    }
    /// Plays the episode that the parameter describes: its before-episode step, the episode, its after-episode step,
    /// then `onCompleteEpisode`. None plays yet: the steps run and the episode ends at once.
    Routine Play(Ptr<EpisodeParameter> parameter) {
        VELK_PENDING("EpisodeManager::Play");
        if (parameter->OnBeforeEpisode)
            co_await parameter->OnBeforeEpisode();
        if (parameter->OnAfterEpisode)
            co_await parameter->OnAfterEpisode(Make<EpisodeAfterParam>());
        onCompleteEpisode(parameter->AssetName);
    }
    /// Loads the episode's script and resources ahead of its play, handing each command that asks for them the preload
    /// values, then calls back. None loads yet: it calls back at once.
    void PreLoadScript(const std::string& /*assetName*/, const Action<>& onComplete,
                       const std::vector<Ptr<Object>>& /*preloadValues*/) {
        VELK_PENDING("EpisodeManager::PreLoadScript");
        onComplete();
    }
    /// An episode has ended: its bundle name.
    Action<std::string> onCompleteEpisode;
    /// An episode is playing now. None plays yet: each ends as it is asked for.
    bool IsPlaying() const { return false; }
};

} // namespace Velk
