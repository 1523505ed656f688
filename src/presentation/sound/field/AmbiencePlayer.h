#pragma once

#include "engine/audio/AudioSource.h"

namespace Nivora::Sound {
class AudioAttenuator;
}

namespace Velk {

class UIFade;

/// Plays the audio source of its object, and fades it out for as long as the screen is black.
class AmbiencePlayer : public Component {
public:
    VELK_MEMBER_ENUM(FadeStates, Idle = 0, FadeIn = 1, Playing = 2, Fadeout = 3);

    void SetAudioMixerGroup(Ptr<AudioMixerGroup> audioMixerGroup);

protected:
    void WhenCreated() override;

private:
    static constexpr float fadeDuration = 0.5f;

    void UpdateStep() override;
    void Enter(FadeStates nextState);
    void StepFadeIn();
    void StepFadeOut();
    bool IsFading() const { return audioAttenuator && fadeProgress <= fadeDuration; }

    FadeStates state = FadeStates::Idle;
    Handle<AudioSource> audioSource;
    Handle<UIFade> fade;
    Ptr<Sound::AudioAttenuator> audioAttenuator;
    float initialVolume = 0;
    float fadeProgress = 0;
};

} // namespace Velk
