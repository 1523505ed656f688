/*
 * Plays a raw movie file as one episode step and keeps the step open until isDone is set. DoLoad
 * fetches the file beforehand; DoExecute then plays it from disk or, if it is absent, asks first
 * and goes through DownloadAndPlay, which asks again after a failure. Dialogs and player report
 * back through callbacks, so isDone is the signal that ties them to the waiting DoExecute.
 */
#include "episode/commands/MovieCommands.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/systemui/UIManager.h"
#include "assets/raw/RawAssetDownloader.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/format/Format.h"
#include "engine/render/Camera.h"
#include "episode/EpisodeManager.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeFadeController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/movie/VideoPlayerObject.h"
#include "presentation/movie/VideoPlayerUtility.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(PlayMovieEpisodeCommand) {
    VELK_FIELDS(FileName, FileSize);
}

namespace {

// Switches the UI camera and the main camera together, passing over a manager that does not exist.
// Play turns them off and its complete action turns them on again.
void SetCamerasEnabled(bool enabled) {
    if (UIManager::IsValid())
        if (const Handle<Camera>& ui = UIManager::I()->GetCamera())
            ui->SetEnabled(enabled);
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(enabled);
}

// Completion may also be a failure, so a caller that needs the file checks Succeeded afterwards.
Routine WaitDownload(Ptr<IFuture<std::string>> download) {
    co_await WaitUntil([download] { return download->Completed(); });
}

} // namespace

std::string PlayMovieEpisodeCommand::SizeText(float megabytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(megabytes));
    std::string written = text;
    // The test is on the rounded text: 0.54 gives "0.5" and then ".5", while 0.96 gives "1.0" and
    // keeps its digit.
    if (written.starts_with("0."))
        written.erase(0, 1);
    return written;
}

Routine PlayMovieEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    if (!ResourceManager::IsValid())
        co_return;
    // The result is not looked at here; DoExecute tests for the file itself.
    co_await WaitDownload(ResourceManager::I()->LoadRawData(RawName(), true));
}

Routine PlayMovieEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    if (RawAssetDownloader::IsExistFile(RawName()))
        Play(parameter, RawAssetDownloader::GetFileOutputPath(RawName()).string());
    else
        AskToDownload(parameter);
    co_await WaitUntil([this] { return isDone; });
}

void PlayMovieEpisodeCommand::AskToDownload(Ptr<ExecuteParameter> parameter) {
    CommonDialogParam::YesNo(
        TextHolder::SystemTxt(TextIdSystem::EpisodeMovieDownloadTitle),
        Format(TextHolder::SystemTxt(TextIdSystem::EpisodeMovieDownloadMessage), SizeText(FileSize)))
        ->Large()
        ->OnSubmit({this,
                    [this, parameter] {
                        // The callback cannot wait, so the download runs as a routine of the
                        // episode manager.
                        if (EpisodeManager::IsValid())
                            EpisodeManager::I()->StartRoutine(DownloadAndPlay(parameter));
                    }})
        ->OnCancel({this, [this] { isDone = true; }})
        ->Show();
}

Routine PlayMovieEpisodeCommand::DownloadAndPlay(Ptr<ExecuteParameter> parameter) {
    const Ptr<IFuture<std::string>> download =
        ResourceManager::IsValid() ? ResourceManager::I()->LoadRawData(RawName(), true) : nullptr;
    if (download)
        co_await WaitDownload(download);
    // A missing resource manager counts as a failed download and leads to the same retry question.
    if (download && download->Succeeded()) {
        Play(parameter, download->GetValue());
        co_return;
    }
    CommonDialogParam::YesNo(TextHolder::HeadingTxt(TextIdHeading::NetworkError),
                             TextHolder::SystemTxt(TextIdSystem::EpisodeMovieRetryMessage))
        ->OnSubmit({this,
                    [this, parameter] {
                        if (EpisodeManager::IsValid())
                            EpisodeManager::I()->StartRoutine(DownloadAndPlay(parameter));
                    }})
        ->OnCancel({this, [this] { isDone = true; }})
        ->Show();
}

void PlayMovieEpisodeCommand::Play(const Ptr<ExecuteParameter>& parameter, const std::string& path) {
    m_VideoPlayer = VideoPlayerUtility::CreateVideoPayerObject(parameter->CanSkip());
    if (!m_VideoPlayer) {
        // Without a player no complete action would come, so the wait in DoExecute is released
        // here.
        isDone = true;
        return;
    }
    EpisodeStatus& status = parameter->Status();
    status.PlayingVideo = Ptr<Object>(this);
    // The complete action outlives this call, so it captures the end transition by value and its
    // own pointer to the status.
    const EpisodeTransitionType endFade = status.TransitionParam.EndTransitionType;
    const Ptr<EpisodeStatus> kept(&status);
    const Handle<UIEpisode> screen = parameter->UI;
    // Added before the player starts, so that even an early end reaches it. isDone comes last: the
    // step ends with the status cleared, the cameras on and the fade-out requested.
    m_VideoPlayer->AddCompleteAction({this, [this, kept, screen, endFade] {
                                          kept->PlayingVideo = nullptr;
                                          SetCamerasEnabled(true);
                                          if (screen && screen->FadeController())
                                              screen->FadeController()->FadeOut(true, endFade, Color(0, 0, 0, 1), {},
                                                                                0);
                                          isDone = true;
                                      }});
    SetCamerasEnabled(false);
    m_VideoPlayer->Play(path);
}

void PlayMovieEpisodeCommand::OnBackKey() {
    // Leaves isDone, the cameras and the status to the complete action from Play.
    if (m_VideoPlayer)
        m_VideoPlayer->Complete();
}

Routine PlayMovieEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // A movie that has already ended is not completed a second time.
    if (!isDone && m_VideoPlayer)
        m_VideoPlayer->Complete();
    return {};
}

} // namespace Velk
