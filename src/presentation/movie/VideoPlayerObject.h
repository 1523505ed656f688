#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class RawImage;
} // namespace Engine

namespace Velk {

/// Plays one movie over the whole screen, with a camera of its own, and then destroys itself. VideoPlayerUtility
/// makes one.
class VideoPlayerObject : public Component {
public:
    void Setup(Action<> onComplete, Action<> onClick, bool canSkip);
    void AddCompleteAction(const Action<>& action) { m_OnCompletePlayAction.Add(action); }

    /// Both do nothing while a movie plays. One that is absent or cannot be read completes.
    void Play(const Ptr<VideoClip>& clip);
    void Play(const std::string& path);
    void Play();
    void Resume() { Play(); }
    void Pause();
    /// Ends the movie, and runs the completion actions once.
    void Complete();

    bool IsPlaying() const { return m_VideoPlayer->IsPlaying(); }
    /// The frame that is showing.
    std::int64_t GetFrameCount() const { return m_VideoPlayer->Frame(); }
    std::int64_t GetLastFrameCount() const { return m_VideoPlayer->FrameCount(); }

    /// Jumps back to frame `a` at frame `b`, until LoopEnd.
    void LoopSetting(std::int64_t a, std::int64_t b);
    void LoopEnd() { LoopSetting(NO_LOOP, NO_LOOP); }

    /// Asks for one tap anywhere on the screen.
    void SetScreenEvent(Action<> onTap);
    void OnScreenClickEvent();
    /// Asks to skip.
    void OnClickEvent() { m_OnClickAction(); }

    void SetVideoCanvasBackGroundFrontColor(const Color& color);
    Handle<Transform> GetVideoCanvasRoot() const;
    Handle<Transform> GetUICanvasRoot() const;

    Handle<Camera> VideoCamera;

private:
    VELK_REFLECT(VideoPlayerObject);
    static constexpr std::int64_t NO_LOOP = -1;

    void AfterFrameStep() override;
    void ListenToPlayer();
    void RouteSound();
    void OnPrepared();
    void OnFrameReady(std::int64_t frame);
    void OnEnded();

    Handle<Canvas> m_VideoCanvas;
    Handle<RawImage> m_VideoCanvasBgFront;
    Handle<Canvas> m_UICanvas;
    Handle<RawImage> m_VideoRenderImage;
    Handle<VideoPlayer> m_VideoPlayer;
    Handle<Button> m_SkipButton;
    Handle<Button> m_ScreenButton;
    Handle<CanvasGroup> m_SteamSkipButton;

    std::int64_t m_LoopPointA = NO_LOOP;
    std::int64_t m_LoopPointB = NO_LOOP;
    Action<> m_OnClickAction;
    Action<> m_OnCompletePlayAction;
    Action<> m_OnScreenClick;
    std::array<Subscription, 6> m_Notifications;
};

} // namespace Velk
