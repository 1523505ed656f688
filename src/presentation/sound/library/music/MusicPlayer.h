#pragma once

#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/library/music/MusicSystemData.h"

namespace Velk {
class SoundResourceManager;
}

namespace Nivora::Sound {

class MusicPlayerFactory;

/// Plays one piece of music. Fades run on game time, and every play, stop, suspend and resume cancels the fade
/// before it. A `suicide` stop ends with `Release`.
class MusicPlayer : public Component {
public:
    /// A shorter fade-out means the default one.
    static constexpr float FADE_TIME_MINIMUM = 0.05f;

    VELK_MEMBER_ENUM(SuppressTypes, Stop = 0, Pause = 1, Muste = 2, None = 3);

    static Handle<MusicPlayer> Create(const Ptr<MusicSystemData>& systemData,
                                      const Handle<Transform>& parent = nullptr);
    /// Without system data, fades are straight and the default ones take no time.
    void Initialize(int32_t id, const Ptr<MusicSystemData>& data);
    void SetOutputGroup(Ptr<AudioMixerGroup> group);
    void SetResourceLocation(bool isResources) { m_IsResourcesAssets = isResources; }
    void SetResourceManager(Ptr<Velk::SoundResourceManager> manager) { m_ResourceManager = std::move(manager); }
    /// Lets the factory's `ForceStopAll` reach this player.
    void SetFactory(const Ptr<MusicPlayerFactory>& factory);
    void SetMute(bool doMute);

    /// Loads the music. Calls back with none when that fails.
    void Prepare(const Action<Ptr<SoundData>>& onSuccess = nullptr);
    void Prepare(const Ptr<SoundData>& data, Ptr<Velk::SoundHolder> holder);
    void PlayAndLoad(float fadeTime, bool Immediately, const Action<Ptr<SoundData>>& onComplete = nullptr);
    bool HasClip() const { return m_AudioSource && m_AudioSource->Clip(); }

    void Play(float fadeTime, bool Immediately);
    /// Without a clip a stop does nothing, not even release.
    void Stop(bool Immediately, bool suicide) { Stop(0, Immediately, suicide); }
    void Stop(float fadeoutTime, bool Immediately, bool suicide);
    /// The wait cannot be cancelled.
    void StopDelay(float delayTime, bool Immediately, bool suicide) { StopDelay(delayTime, 0, Immediately, suicide); }
    void StopDelay(float delayTime, float fadeoutTime, bool Immediately, bool suicide);
    void Suspend(bool Immediately);
    /// An immediate resume leaves the volume as it is.
    void Resume(bool Immediately);
    /// Lets go of the music and destroys the scene object.
    void Release();

    // On the audio clock.
    void PlayScheduled(double dspTime);
    void StopScheduled(double dspTime);
    void CancelPlayScheduled();

    bool IsPlaying() const { return IsPlayed && m_AudioSource && m_AudioSource->IsPlaying(); }
    float GetTime() const { return m_AudioSource ? m_AudioSource->Time() : 0; }
    int GetSample() const { return m_AudioSource ? m_AudioSource->SamplePosition() : 0; }
    /// Seconds to the next transition point, or 0 when none lies ahead.
    double GetDeltaMinusTransition() const;

    int32_t BgmId = 0;
    /// A play was started since the last preparation.
    bool IsPlayed = false;
    bool IsPausing = false;
    /// For the owner's use.
    bool HasReady = false;

protected:
    void WhenDestroyed() override;

private:
    float TargetVolume() const;
    void BeginPlay();
    void StartFade(const Curve& curve, float duration, float amplitude, Action<> onComplete = nullptr);
    Routine Fade(Curve curve, float duration, float amplitude, Action<> onComplete);
    Routine StopAfter(float delayTime, float fadeoutTime, bool Immediately, bool suicide);
    void StopAtOnce(bool suicide);
    void ReleaseData();

    bool m_IsResourcesAssets = false;
    bool m_IsReleased = false;
    Ptr<MusicSystemData> m_MusicSystemData;
    Ptr<SoundData> m_MusicSoundData;
    Handle<AudioSource> m_AudioSource;
    Ptr<Velk::SoundHolder> m_SoundHolder;
    RoutineHandle m_FadeCoroutine;
    int m_SamplingFrequency = 48000;
    Subscription m_ForceStop;
    Ptr<Velk::SoundResourceManager> m_ResourceManager;
};

} // namespace Nivora::Sound
