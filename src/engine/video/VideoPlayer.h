#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Action.h"
#include "engine/video/VideoClip.h"

namespace Engine {

class Texture;

/// Plays a movie into a texture, in step with the audio clock whatever the time scale. Notices come from the player's
/// own step, never from inside a call, and a listener may do anything to the player, destroying it included.
class VideoPlayer : public Component {
public:
    Action<> onPrepared;
    /// A play or a resume has begun, and its first picture is in the texture.
    Action<> onStarted;
    /// Another picture is in the texture.
    Action<int64_t> onFrameReady;
    Action<> onSeekCompleted;
    /// The movie is over. By then a looping player has gone back to the start, and any other has paused there.
    Action<> onEnded;
    /// The movie could not be read. The error is logged and the player has stopped.
    Action<Error> onFailed;

    /// A player has a clip or a path; setting either stops it.
    const Ptr<VideoClip>& Clip() const { return m_Clip; }
    void SetClip(Ptr<VideoClip> clip);
    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path);

    bool IsLooping() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// The source that plays the sound track, and so picks the mixer group. Without one the player adds its own.
    void SetAudioSource(Handle<AudioSource> source) { m_AudioSource = std::move(source); }

    /// Opens the movie on a worker thread.
    void Prepare();
    bool IsPrepared() const { return m_Decoder != nullptr; }
    /// Prepares first if need be.
    void Play();
    void Pause();
    /// Closes the movie.
    void Stop();
    /// False until the movie is prepared.
    bool IsPlaying() const { return m_WantsToPlay && IsPrepared(); }
    void Seek(int64_t frame) { m_SeekTarget = frame; }

    /// The frame in the texture, or -1.
    int64_t Frame() const { return m_Frame; }
    /// 0 until the movie is prepared.
    int64_t FrameCount() const { return m_Decoder ? m_Decoder->FrameCount() : 0; }
    /// There from `onPrepared` on.
    const Ptr<Texture>& GetTexture() const { return m_Texture; }

protected:
    void WhenStarted() override;
    void WhenDisabled() override { Stop(); }

private:
    VELK_REFLECT(VideoPlayer);

    class Opening;

    void UpdateStep() override;
    void Advance();
    void FinishPreparing();
    void FinishSeeking();
    void StartClock();
    void StopClock();
    void FollowClock();
    void ReachEnd();
    void ShowFrame(int64_t frame);

    Ptr<VideoClip> m_Clip;
    std::string m_Path;
    bool m_Loop = false;
    bool m_PlayOnStart = false;
    Handle<AudioSource> m_AudioSource;

    Ptr<Opening> m_Opening;
    std::unique_ptr<MovieDecoder> m_Decoder;
    Ptr<AudioClip> m_Sound;
    Ptr<Texture> m_Texture;
    bool m_WantsToPlay = false;
    std::optional<int64_t> m_SeekTarget;
    int64_t m_Frame = -1;
    /// Seconds into the movie.
    double m_Position = 0;
    /// While the movie runs, the audio clock's time at position 0.
    std::optional<double> m_ClockOrigin;
};

} // namespace Engine
