/*
 * Turns a movie id into a downloaded file and plays it, showing the raw image only between the
 * player's start and a failure or an empty id. A second component runs its command when the
 * player's movie ends.
 */
#include "presentation/movie/VideoPlayerBindings.h"

#include "assets/resources/ResourceManager.h"

namespace Velk {

VELK_REGISTER(VideoPlayerAssetBinder) {}

VELK_REGISTER(VideoPlayerPlayEndCommand) {}

VELK_REGISTER(MovieInformation) {
    VELK_FIELDS(FileName, Size);
}

void VideoPlayerAssetBinder::OnAwake() {
    m_VideoPlayer = GetComponent<VideoPlayer>();
    m_Picture = GetComponent<RawImage>();
    if (!m_VideoPlayer || !m_Picture)
        return;
    // The picture waits for the player's start rather than for Play, so no image without a frame
    // is seen.
    m_Started = m_VideoPlayer->onStarted.Subscribe(this, [this] { ShowPicture(true); });
    m_Failed = m_VideoPlayer->onFailed.Subscribe(this, [this](const Error&) { ShowPicture(false); });
}

void VideoPlayerAssetBinder::ShowPicture(bool show) {
    if (!m_Picture)
        return;
    m_Picture->SetTexture(show ? m_VideoPlayer->GetTexture() : nullptr);
    m_Picture->SetEnabled(show);
}

void VideoPlayerAssetBinder::Load(const std::string& movieId) {
    // Noted before the download starts, so that its result can be checked against the latest wish.
    m_WantedMovie = movieId;
    if (movieId.empty()) {
        // The movie of what was shown before is not left playing under what is shown now.
        if (m_VideoPlayer)
            m_VideoPlayer->Stop();
        ShowPicture(false);
        return;
    }
    if (!ResourceManager::IsValid())
        return;
    ResourceManager::I()
        ->LoadRawData(movieId + ".mp4", /*isShowProgress=*/true)
        ->ObserveSuccess(this, [this, movieId](const std::string& path) {
            // Downloads may finish out of order: if A is asked for and then B, a late A no longer
            // matches and is ignored. An empty id drops late results in the same way.
            if (movieId == m_WantedMovie) {
                m_VideoPlayer->SetPath(path);
                m_VideoPlayer->Play();
            }
        });
}

void VideoPlayerPlayEndCommand::WhenCreated() {
    // Tied to this component, and raised by the end of the movie, not by Stop being asked for in
    // Load.
    GetComponent<VideoPlayer>()->onEnded.Add(this, [this] { Execute(); });
}

} // namespace Velk
