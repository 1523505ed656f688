#include "presentation/movie/VideoPlayerBindings.h"

#include "assets/resources/ResourceManager.h"

namespace Velk {

VELK_REGISTER(VideoPlayerAssetBinder) {}

VELK_REGISTER(VideoPlayerPlayEndCommand) {}

VELK_REGISTER(MovieInformation) {
    VELK_FIELDS(FileName, Size);
}

void VideoPlayerAssetBinder::Load(const std::string& movieId) {
    m_WantedMovie = movieId;
    if (movieId.empty())
        return;
    ResourceManager::I()
        ->LoadRawData(movieId + ".mp4", /*isShowProgress=*/true)
        ->ObserveSuccess(this, [this, movieId](const std::string& path) {
            if (movieId == m_WantedMovie) {
                m_VideoPlayer->SetPath(path);
                m_VideoPlayer->Play();
            }
        });
}

void VideoPlayerPlayEndCommand::WhenCreated() {
    GetComponent<VideoPlayer>()->onEnded.Add(this, [this] { Execute(); });
}

} // namespace Velk
