/*
 * Runs one movie from preparation to its end by answering what the video player reports. Setup
 * must come first, since it stores the actions and subscribes to the player. Play then prepares a
 * clip or a path, OnPrepared starts it, and each reported frame is checked against the loop
 * points. The end of the movie, a failure or an outside call leads to Complete, which destroys the
 * object and runs the completion actions.
 */
#include "presentation/movie/VideoPlayerObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(VideoPlayerObject) {
    VELK_FIELDS(m_VideoCanvas, m_VideoCanvasBgFront, m_UICanvas, m_VideoRenderImage, m_VideoPlayer, m_SkipButton,
                m_ScreenButton, m_SteamSkipButton, VideoCamera);
    VELK_METHODS(OnClickEvent, OnScreenClickEvent);
}

// Replaces the completion action, so AddCompleteAction has to be called after this or its action
// is lost. The picture stays hidden until the player reports that it has started.
void VideoPlayerObject::Setup(Action<> onComplete, Action<> onClick, bool canSkip) {
    m_VideoRenderImage->SetEnabled(false);
    m_OnClickAction = std::move(onClick);
    m_OnCompletePlayAction = std::move(onComplete);
    ListenToPlayer();
    RouteSound();
    m_SkipButton->GetSceneObject()->SetActive(canSkip);
    m_ScreenButton->GetSceneObject()->SetActive(false);
    LoopEnd();
    if (m_SteamSkipButton)
        m_SteamSkipButton->GetSceneObject()->SetActive(false);
}

void VideoPlayerObject::ListenToPlayer() {
    VideoPlayer& player = *m_VideoPlayer;
    // The list fills the array of six exactly; a further notification needs a larger array in the
    // header.
    m_Notifications = {
        player.onPrepared.Subscribe(this, &VideoPlayerObject::OnPrepared),
        player.onStarted.Subscribe(this, [this] { m_VideoRenderImage->SetEnabled(true); }),
        player.onFrameReady.Subscribe(this, &VideoPlayerObject::OnFrameReady),
        player.onSeekCompleted.Subscribe(this, &VideoPlayerObject::Resume),
        player.onEnded.Subscribe(this, &VideoPlayerObject::OnEnded),
        player.onFailed.Subscribe(this, [this](const Error&) { Complete(); }),
    };
}

void VideoPlayerObject::RouteSound() {
    const Handle<AudioSource> source = GetComponentInChildren<AudioSource>();
    if (!source)
        return;
    m_VideoPlayer->SetAudioSource(source);
    if (SoundManager::IsValid())
        source->SetOutputGroup(
            SoundManager::I()->GetAudioMixerController()->GetGroup(AudioMixerController::GroupTypes::Cutscene));
}

void VideoPlayerObject::Play(const Ptr<VideoClip>& clip) {
    if (IsPlaying())
        return;
    // The completion actions run inside this call, so they must be added before Play.
    if (!clip)
        return Complete();
    m_VideoPlayer->SetClip(clip);
    m_VideoPlayer->Prepare();
}

void VideoPlayerObject::Play(const std::string& path) {
    if (IsPlaying())
        return;
    m_VideoPlayer->SetPath(path);
    m_VideoPlayer->Prepare();
}

void VideoPlayerObject::Play() {
    if (!IsPlaying())
        m_VideoPlayer->Play();
}

void VideoPlayerObject::Pause() {
    if (IsPlaying())
        m_VideoPlayer->Pause();
}

void VideoPlayerObject::OnPrepared() {
    m_VideoRenderImage->SetTexture(m_VideoPlayer->GetTexture());
    m_VideoPlayer->Play();
}

/// Fits the picture into the screen, whatever their shapes.
void VideoPlayerObject::AfterFrameStep() {
    // There is no texture before OnPrepared sets one, nor after Complete clears it.
    if (const Ptr<Texture>& picture = m_VideoRenderImage->GetTexture()) {
        const Vector2 size = picture->PixelRect().Size();
        const Vector2 room = m_VideoCanvas->GetRectTransform()->GetRect().Size();
        // The smaller ratio keeps the whole picture visible: 1280x720 in a room of 1920x1200 gives
        // 1.5 and 1.67, so it is drawn at 1920x1080 with bars above and below.
        m_VideoRenderImage->GetRectTransform()->SetSizeDelta(size * std::min(room.x / size.x, room.y / size.y));
    }
}

void VideoPlayerObject::LoopSetting(std::int64_t a, std::int64_t b) {
    m_LoopPointA = a;
    m_LoopPointB = b;
}

void VideoPlayerObject::OnFrameReady(std::int64_t frame) {
    // With points 120 and 300, frame 299 plays on and frame 300 seeks back to 120. The comparison
    // is >=, so a report that jumps from 299 to 302 still loops.
    if (m_LoopPointA != NO_LOOP && m_LoopPointB != NO_LOOP && frame >= m_LoopPointB) {
        // The end of the seek calls Resume, which does nothing while the player is playing, so the
        // pause has to come first.
        m_VideoPlayer->Pause();
        m_VideoPlayer->Seek(m_LoopPointA);
    }
}

void VideoPlayerObject::OnEnded() {
    if (!m_VideoPlayer->IsLooping())
        Complete();
}

void VideoPlayerObject::Complete() {
    m_Notifications = {};
    m_VideoRenderImage->SetTexture(nullptr);
    m_VideoRenderImage->SetEnabled(false);
    m_VideoPlayer->SetClip(nullptr);
    Destroy(GetSceneObject());
    // The member is emptied before the actions run, so one that calls Complete again cannot run
    // them a second time.
    std::exchange(m_OnCompletePlayAction, nullptr)();
}

void VideoPlayerObject::SetScreenEvent(Action<> onTap) {
    m_ScreenButton->GetSceneObject()->SetActive(true);
    m_OnScreenClick = std::move(onTap);
}

void VideoPlayerObject::OnScreenClickEvent() {
    m_OnScreenClick();
    m_ScreenButton->GetSceneObject()->SetActive(false);
}

void VideoPlayerObject::SetVideoCanvasBackGroundFrontColor(const Color& color) {
    m_VideoCanvasBgFront->SetColor(color);
}

Handle<Transform> VideoPlayerObject::GetVideoCanvasRoot() const {
    return m_VideoCanvas->GetTransform();
}

Handle<Transform> VideoPlayerObject::GetUICanvasRoot() const {
    return m_UICanvas->GetTransform();
}

} // namespace Velk
