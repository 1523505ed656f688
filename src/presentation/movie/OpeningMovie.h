#pragma once

#include "presentation/movie/VideoPlayerObject.h"

namespace Velk {

/// The opening of a first start: a built-in movie that loops until LoopEnd, and then a second one, which is
/// downloaded meanwhile and can be skipped.
class OpeningMovie : public Object {
public:
    static constexpr std::int64_t LoopPointA = 921;
    static constexpr std::int64_t LoopPointB = 1156;
    static constexpr const char* Movie01 = "Movie/OP_S1";
    static constexpr const char* Movie02 = "OP_S2.mp4";

    /// `onVideoPlayComplete` is for the second movie's end; `onFinish` comes last, even if that movie never played.
    void Setup(Handle<Component> owner, Action<> onVideoPlayComplete, Action<> onFinish);
    void Play() { m_Owner->StartRoutine(Sequence()); }

    /// The player declined to try the second movie's download again.
    bool IsCancel() const { return m_IsCancel; }
    bool IsFinished() const { return m_IsFinished; }

    // For the movie that is on, if any.
    bool IsPlaying() const { return m_VideoPlayerObject && m_VideoPlayerObject->IsPlaying(); }
    std::int64_t GetFrameCount() const { return m_VideoPlayerObject ? m_VideoPlayerObject->GetFrameCount() : 0; }
    std::int64_t GetLastFrameCount() const {
        return m_VideoPlayerObject ? m_VideoPlayerObject->GetLastFrameCount() : 0;
    }
    void Pause();
    void Resume();
    void LoopEnd();
    void SetScreenEvent(Action<> onTap);

private:
    Routine Sequence();
    Routine PlayFirstMovie();
    Routine PlaySecondMovie();
    void FetchSecondMovie();
    void AskToRetry();
    /// The new player's camera takes over from the game's, until RestoreCameras.
    void CreatePlayer(bool canSkip);
    void RestoreCameras();

    Handle<Component> m_Owner;
    Handle<VideoPlayerObject> m_VideoPlayerObject;
    std::vector<Handle<Camera>> m_DisabledCameras;
    bool m_IsCancel = false;
    bool m_IsFinished = false;
    Action<> m_OnVideoPlayComplete;
    Action<> m_OnFinish;
    std::string m_NextPath;
};

} // namespace Velk
