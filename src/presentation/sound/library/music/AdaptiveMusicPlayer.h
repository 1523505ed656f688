#pragma once

#include "engine/audio/AudioSource.h"

namespace Nivora::Sound {

/// One segment of adaptive music, with the points at which another may take over.
class AdaptiveMusicPlayer : public Component {
public:
    struct AdaptiveMusicParams {
        std::string AudioFilePath;
        std::vector<uint32_t> SwitchSamples;
    };

    void SetParameter(const AdaptiveMusicParams& param);
    void SetupAudioSource(bool doLoop);
    void SetAudioClip(Ptr<AudioClip> clip);
    /// The segment file that the clip is to come from.
    const std::string& AudioFilePath() const { return audioFilePath; }

    void Play() { audioSource->Play(); }
    void Stop() { audioSource->Stop(); }
    void PlayScheduled(double dspTime) { audioSource->PlayScheduled(dspTime); }
    void StopScheduled(double dspTime) { audioSource->SetScheduledEnd(dspTime); }
    void CancelPlayScheduled();

    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }
    float GetTime() const { return audioSource ? audioSource->Time() : 0; }
    int GetSample() const { return audioSource ? audioSource->SamplePosition() : 0; }
    /// Seconds to the next switch point, or 0 when none lies ahead.
    double GetDeltaTime4Transition() const;

private:
    VELK_REFLECT(AdaptiveMusicPlayer);

    Handle<AudioSource> audioSource;
    std::string audioFilePath;
    std::vector<uint32_t> switchSamples{1710545, 2269091, 2827636, 3386182, 3944727};
};

} // namespace Nivora::Sound
