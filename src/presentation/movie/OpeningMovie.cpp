/*
 * Runs two movies in one routine: the first starts the second's download, and the sequence goes on
 * once that path is known or the player gives up. Callbacks only set state, such as m_NextPath,
 * m_IsCancel or an emptied player handle, and the routine waits on it. While a movie's player is
 * up, the game's cameras are disabled and remembered for RestoreCameras.
 */
#include "presentation/movie/OpeningMovie.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "engine/content/Resources.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/movie/VideoPlayerUtility.h"
#include "text/TextHolder.h"

namespace Velk {

void OpeningMovie::Setup(Handle<Component> owner, Action<> onVideoPlayComplete, Action<> onFinish) {
    m_Owner = std::move(owner);
    m_OnVideoPlayComplete = std::move(onVideoPlayComplete);
    m_OnFinish = std::move(onFinish);
    m_IsCancel = false;
    m_IsFinished = false;
}

Routine OpeningMovie::Sequence() {
    co_await PlayFirstMovie();
    // If the path arrived during the first movie, the second follows directly and the cameras stay
    // off in between.
    if (m_NextPath.empty()) {
        RestoreCameras(); // the download may need to ask something
        co_await WaitUntil([this] { return !m_NextPath.empty() || m_IsCancel; });
    }
    if (!m_IsCancel)
        co_await PlaySecondMovie();
    RestoreCameras();
    // Reached on both ways out, after a cancelled download as well as after the second movie.
    m_OnFinish();
}

Routine OpeningMovie::PlayFirstMovie() {
    const Ptr<AssetRequest> request = Resources::LoadAsync<VideoClip>(Movie01);
    co_await request;
    CreatePlayer(/*canSkip=*/false);
    m_VideoPlayerObject->LoopSetting(LoopPointA, LoopPointB);
    // Emptying the handle is what ends the wait below; it also makes IsPlaying false and the
    // controls do nothing.
    m_VideoPlayerObject->AddCompleteAction({this, [this] { m_VideoPlayerObject = nullptr; }});
    m_VideoPlayerObject->Play(request->Result<VideoClip>());
    // Requested only once the first movie has been started, so the download runs behind it.
    FetchSecondMovie();
    co_await WaitUntil([this] { return !m_VideoPlayerObject; });
}

Routine OpeningMovie::PlaySecondMovie() {
    CreatePlayer(/*canSkip=*/true);
    // Added before the action that sets m_IsFinished, so the caller's comes first in the list.
    m_VideoPlayerObject->AddCompleteAction(m_OnVideoPlayComplete);
    m_VideoPlayerObject->AddCompleteAction({this, [this] { m_IsFinished = true; }});
    m_VideoPlayerObject->SetVideoCanvasBackGroundFrontColor(Color::White());
    m_VideoPlayerObject->Play(m_NextPath);
    // An emptied handle ends the wait too, so a player that goes away without completing cannot
    // hold up the sequence. m_IsFinished then stays false.
    co_await WaitUntil([this] { return m_IsFinished || !m_VideoPlayerObject; });
}

void OpeningMovie::FetchSecondMovie() {
    ResourceManager::I()
        ->LoadRawData(Movie02, /*isShowProgress=*/false)
        ->ObserveSuccess(this, [this](const std::string& path) { m_NextPath = path; })
        ->ObserveFail(this, [this](const Error&) { AskToRetry(); });
}

// Yes starts the download again, and another failure leads back here, so the player can retry
// without limit. No sets m_IsCancel, which releases the wait in Sequence.
void OpeningMovie::AskToRetry() {
    UICommonDialog::YesNo(TextHolder::ErrorTxt(TextIdError::ErrorTitle),
                          TextHolder::ErrorTxt(TextIdError::LoadErrorRetry), {this, &OpeningMovie::FetchSecondMovie},
                          {this, [this] { m_IsCancel = true; }})
        ->Show();
}

void OpeningMovie::CreatePlayer(bool canSkip) {
    // Without a running game the player is created with no parent.
    const Handle<Transform> parent = InGameManager::IsValid() ? InGameManager::I()->GetTransform() : nullptr;
    m_VideoPlayerObject = VideoPlayerUtility::CreateVideoPayerObject(canSkip, parent);
    UIManager::I()->ChangeSystemCamera(m_VideoPlayerObject->VideoCamera);
    for (const Handle<Camera>& camera : {UIManager::I()->GetCamera(), FindMainCamera()}) {
        if (camera) {
            camera->SetEnabled(false);
            // When the second movie follows directly, the list may name a camera twice; enabling
            // it twice on restoring does no harm.
            m_DisabledCameras.push_back(camera);
        }
    }
}

void OpeningMovie::RestoreCameras() {
    // Takes the list and leaves it empty, as Sequence calls this twice when the download outlasts
    // the first movie. A camera destroyed meanwhile is skipped.
    for (const Handle<Camera>& camera : std::exchange(m_DisabledCameras, {})) {
        if (camera)
            camera->SetEnabled(true);
    }
    UIManager::I()->ResetSystemCamera();
}

void OpeningMovie::Pause() {
    if (m_VideoPlayerObject)
        m_VideoPlayerObject->Pause();
}

void OpeningMovie::Resume() {
    if (m_VideoPlayerObject)
        m_VideoPlayerObject->Resume();
}

void OpeningMovie::LoopEnd() {
    if (m_VideoPlayerObject)
        m_VideoPlayerObject->LoopEnd();
}

void OpeningMovie::SetScreenEvent(Action<> onTap) {
    if (m_VideoPlayerObject)
        m_VideoPlayerObject->SetScreenEvent(std::move(onTap));
}

} // namespace Velk
