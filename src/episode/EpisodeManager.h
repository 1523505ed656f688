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
    /// An episode has ended: its bundle name.
    Action<std::string> onCompleteEpisode;
    /// An episode is playing now. None plays yet: each ends as it is asked for.
    bool IsPlaying() const { return false; }
};

} // namespace Velk
