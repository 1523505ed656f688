#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

/// Plays the story episodes on the stage of the map in play.
class EpisodeManager : public Singleton<EpisodeManager> {
public:
    /// Plays the episode of that bundle name; `onComplete` once it has ended. With `isNotEndEpisodeCameraControl` the
    /// camera is left as the episode leaves it.
    void PlayEpisode(std::string /*assetName*/, bool /*isNotEndEpisodeCameraControl*/, Action<> onComplete) {
        VELK_PENDING("EpisodeManager::PlayEpisode");
        onComplete();
    }
    /// An episode is playing now. None plays yet: each ends as it is asked for.
    bool IsPlaying() const { return false; }
};

} // namespace Velk
