#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// The screen on which one episode plays, pushed over play with the episode as its parameter: it loads the episode's
/// UI, runs its commands in order, takes taps and skips, and closes once the episode has ended.
class EpisodeScene : public UIScene<> {
private:
    VELK_REFLECT(EpisodeScene);
    void StartImpl() override {
        VELK_PENDING("EpisodeScene");
        CloseAtOnce();
    }
};

} // namespace Velk
