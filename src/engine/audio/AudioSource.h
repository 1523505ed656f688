#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// How a positioned sound gets quieter between its minimum and its maximum distance: in inverse proportion to the
/// distance, or evenly down to silence.
VELK_ENUM(AudioRolloff, Logarithmic = 0, Linear = 1);

/// Plays one clip at a time. It stops when it is disabled, and cannot start while it is.
class AudioSource : public Component {
public:
    const Ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the source.
    void SetClip(Ptr<AudioClip> clip);
    const Ptr<AudioMixerGroup>& OutputGroup() const { return m_OutputGroup; }
    void SetOutputGroup(Ptr<AudioMixerGroup> group) { m_OutputGroup = std::move(group); }

    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    bool IsLooping() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool IsMuted() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    /// Whether it plays by itself when it is first stepped.
    void SetPlayOnStart(bool playOnStart) { m_PlayOnStart = playOnStart; }

    /// 0 is heard the same everywhere, 1 wholly from its position.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    void SetRolloff(AudioRolloff rolloff, float minDistance, float maxDistance);

    /// Starts over if it is playing, and otherwise from the position. Does nothing without a clip.
    void Play();
    void PlayDelayed(float seconds);
    /// On the exact sample of that time of the audio clock, or at once if the time is past.
    void PlayScheduled(double audioTime);
    /// Ends the present play on the exact sample of that time of the audio clock.
    void SetScheduledEnd(double audioTime);
    /// Also goes back to the clip's start, as the end of the clip does.
    void Stop();
    /// A start that lies ahead is put off for as long as the pause lasts.
    void Pause();
    void UnPause();
    /// True while it waits for a delayed or scheduled start, and false while it is paused.
    bool IsPlaying() const { return m_Voice && !m_PausedAt; }

    /// In samples of the clip, as of the start of the frame.
    int SamplePosition() const;
    void SetSamplePosition(int sample);
    /// The position in seconds.
    float Time() const;
    void SetTime(float seconds);

protected:
    void WhenStarted() override;
    void WhenDisabled() override { Stop(); }

private:
    VELK_REFLECT(AudioSource);
    friend class AudioOutput;

    struct Gains {
        float Left = 1;
        float Right = 1;
    };

    void UpdateVoice() const;
    void StopIfFinished();
    Gains SpatialGains() const;
    float Attenuation(float distance) const;

    Ptr<AudioClip> m_Clip;
    Ptr<AudioMixerGroup> m_OutputGroup;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnStart = false;
    float m_SpatialBlend = 0;
    AudioRolloff m_Rolloff = AudioRolloff::Logarithmic;
    float m_MinDistance = 1;
    float m_MaxDistance = 500;

    std::optional<int> m_Voice;
    /// The output clock at the start of the pause.
    std::optional<int64_t> m_PausedAt;
    /// The position while there is no voice.
    int m_RestingPosition = 0;
};

} // namespace Engine
