#pragma once

#include "app/root/RootScene.h"

namespace Velk {

class OpeningMovie;

/// The start-up of a player who has not yet given a name: while a large first download runs, the opening movie
/// plays.
class OpeningScene : public RootScene {
public:
    /// Downloads above this many megabytes play the movie meanwhile.
    static constexpr double MOVIE_DOWNLOAD_MEGABYTES = 10;

    /// None unless the movie is playing.
    static const Ptr<OpeningMovie>& MoviePlayer();

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;

private:
    Routine StartDownload(Action<> onComplete);
    void NextScene();
    Routine NextSceneRoutine();
};

} // namespace Velk
