#pragma once

#include "episode/EpisodeCommandBase.h"
#include "episode/EpisodeScene.h"

namespace Velk {

class VideoPlayerObject;

/// A full-screen movie from the raw files of the asset host, downloaded with the episode; when it is missing as its
/// turn comes, the player is asked whether to download it, naming its size, and may skip it. The UI and the stage
/// are hidden while it plays, and the screen is faded out once it ends.
class PlayMovieEpisodeCommand final : public EpisodeCommandBase, public IEpisodeMovie {
public:
    static constexpr const char* MOVIE_EXTENSION = ".mp4";

    std::string FileName;
    float FileSize = 0;

    /// The size as the question names it: one decimal, without a digit before the point below 1.
    static std::string SizeText(float megabytes);
    bool IsDone() const { return isDone; }
    /// The back key and the pad's menu button while it plays.
    void OnBackKey() override;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(PlayMovieEpisodeCommand);
    std::string RawName() const { return FileName + MOVIE_EXTENSION; }
    void AskToDownload(Ptr<ExecuteParameter> parameter);
    Routine DownloadAndPlay(Ptr<ExecuteParameter> parameter);
    void Play(const Ptr<ExecuteParameter>& parameter, const std::string& path);

    Handle<VideoPlayerObject> m_VideoPlayer;
    bool isDone = false;
};

} // namespace Velk
