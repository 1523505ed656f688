/*
 * Plays a movie as a set of states that UpdateStep moves along. Play, Prepare and Seek merely
 * record what is wanted, and Advance carries it out in a fixed order: finish opening, follow the
 * clock, seek, start. While m_ClockOrigin is set the movie runs, and its position is the audio
 * time minus that origin. Stop brings everything but the texture back to the start, and failures
 * go through it too.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Keeps a time that lies exactly on a frame from rounding down into the frame before.
constexpr double FRAME_TOLERANCE = 1e-6;

// Runs on a worker thread, with its own copy of the file description, so the player may change its
// clip meanwhile. The results are taken once the job is done.
class VideoPlayer::Opening final : public JobBase {
public:
    explicit Opening(MovieFile file) : m_File(std::move(file)) {}

    void Execute() override {
        Decoder = MovieDecoder::Open(m_File);
        Sound = Decoder->ReadSound();
    }

    using JobBase::ThrowUnlessSucceeded;

    std::unique_ptr<MovieDecoder> Decoder;
    std::shared_ptr<const Waveform> Sound;

private:
    MovieFile m_File;
};

VELK_REGISTER(VideoPlayer) {
    VELK_FIELDS(m_Clip, m_Path, m_Loop, m_PlayOnStart, m_AudioSource);
    VELK_METHODS(Play, Pause, Stop);
}

void VideoPlayer::SetClip(Ptr<VideoClip> clip) {
    Stop();
    m_Clip = std::move(clip);
    m_Path.clear();
}

void VideoPlayer::SetPath(std::string path) {
    Stop();
    m_Clip = nullptr;
    m_Path = std::move(path);
}

void VideoPlayer::Prepare() {
    if (m_Opening || IsPrepared())
        return;
    m_Opening = Make<Opening>(m_Clip ? m_Clip->File() : MovieFile{m_Path});
    WorkerPool::Submit(m_Opening);
}

void VideoPlayer::Play() {
    m_WantsToPlay = true;
    Prepare();
}

void VideoPlayer::Pause() {
    m_WantsToPlay = false;
    StopClock();
}

void VideoPlayer::Stop() {
    Pause();
    // A job that is still running is let go, and its result is never picked up.
    m_Opening = nullptr;
    m_Decoder.reset();
    m_Sound = nullptr;
    m_SeekTarget.reset();
    m_Frame = -1;
    m_Position = 0;
}

void VideoPlayer::WhenStarted() {
    if (m_PlayOnStart)
        Play();
}

void VideoPlayer::UpdateStep() {
    try {
        Advance();
    } catch (const FormatException&) {
        const Error error = Error::Current();
        EngineLog::Exception(error, this);
        // Stops before the notice, so a listener can set another movie and play it at once.
        Stop();
        onFailed(error);
    }
}

// A notice may leave the player in any state, so each stage looks afresh. Destruction stops the player.
void VideoPlayer::Advance() {
    if (m_Opening && m_Opening->IsDone())
        FinishPreparing();
    // A waiting seek comes first, so no more frames from the old place are announced.
    if (m_ClockOrigin && !m_SeekTarget)
        FollowClock();
    if (IsPrepared() && m_SeekTarget)
        FinishSeeking();
    // Also restarts the clock after a seek or a loop, in the same step unless a listener
    // intervened.
    if (IsPlaying() && !m_ClockOrigin)
        StartClock();
}

void VideoPlayer::FinishPreparing() {
    const Ptr<Opening> opening = std::exchange(m_Opening, nullptr);
    // Rethrows the worker's error on the player's own step, where UpdateStep can catch it.
    opening->ThrowUnlessSucceeded();
    m_Decoder = std::move(opening->Decoder);
    m_Sound = opening->Sound ? Make<AudioClip>(opening->Sound) : nullptr;
    m_Texture = Make<Texture>(m_Decoder->Width(), m_Decoder->Height());
    onPrepared();
}

void VideoPlayer::FinishSeeking() {
    // The target is cleared before the notice, so a listener may seek again. In a movie of 300
    // frames, 1000 becomes 299.
    const int64_t frame = std::clamp<int64_t>(*std::exchange(m_SeekTarget, std::nullopt), 0, FrameCount() - 1);
    StopClock();
    m_Position = static_cast<double>(frame) / m_Decoder->FrameRate();
    ShowFrame(frame);
    onSeekCompleted();
}

void VideoPlayer::StartClock() {
    // Resuming at 2 s when the clock shows 10 gives origin 8. At 10.5 the position is then 2.5 s,
    // which is frame 75 at 30 frames a second.
    m_ClockOrigin = Audio::Time() - m_Position;
    if (m_Sound) {
        if (!m_AudioSource)
            m_AudioSource = GetSceneObject()->AddComponent<AudioSource>();
        m_AudioSource->SetClip(m_Sound);
        m_AudioSource->SetTime(static_cast<float>(m_Position));
        m_AudioSource->Play();
    }
    ShowFrame(Math::TruncateToInt64(m_Position * m_Decoder->FrameRate() + FRAME_TOLERANCE));
    onStarted();
}

void VideoPlayer::StopClock() {
    if (m_ClockOrigin && m_Sound && m_AudioSource)
        m_AudioSource->SetClip(nullptr);
    m_ClockOrigin.reset();
}

void VideoPlayer::FollowClock() {
    m_Position = Audio::Time() - *m_ClockOrigin;
    const int64_t due = Math::TruncateToInt64(m_Position * m_Decoder->FrameRate() + FRAME_TOLERANCE);
    // After a stall the last frame is still shown and announced, so a listener that loops a stretch keeps its hold.
    const int64_t frame = std::min(due, FrameCount() - 1);
    // The end waits for a step in which the last frame is already showing. With 300 frames, a jump
    // to 310 shows and announces 299 first, and a later step ends the movie.
    if (frame != m_Frame) {
        ShowFrame(frame);
        onFrameReady(frame);
    } else if (due >= FrameCount()) {
        ReachEnd();
    }
}

void VideoPlayer::ReachEnd() {
    StopClock();
    m_Position = 0;
    m_WantsToPlay = m_Loop;
    onEnded();
}

void VideoPlayer::ShowFrame(int64_t frame) {
    frame = std::min(frame, FrameCount() - 1);
    const std::span<const uint8_t> topFirst = m_Decoder->ReadFrame(frame);
    const std::span<uint8_t> bottomFirst = m_Texture->EditBytes();
    const int height = m_Decoder->Height();
    const size_t rowSize = bottomFirst.size() / height;
    // The texture's rows start at the bottom and may be shorter than the decoder's padded ones, so
    // each is copied by itself: row 0 of 720 lands in row 719.
    for (int row = 0; row < height; ++row)
        std::memcpy(&bottomFirst[(height - 1 - row) * rowSize], &topFirst[row * m_Decoder->RowStride()], rowSize);
    m_Frame = frame;
}

} // namespace Engine
