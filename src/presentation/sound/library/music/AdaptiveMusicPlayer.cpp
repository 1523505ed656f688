/*
 * Wraps an audio source as one segment of adaptive music and works out how long it has until its
 * next switch point. SetupAudioSource comes first, since a clip set without a source is dropped.
 */
#include "presentation/sound/library/music/AdaptiveMusicPlayer.h"

#include "presentation/sound/library/music/MusicUniqueData.h"

namespace Nivora::Sound {

VELK_REGISTER(AdaptiveMusicPlayer::AdaptiveMusicParams) {
    VELK_FIELDS(AudioFilePath, SwitchSamples);
}

VELK_REGISTER(AdaptiveMusicPlayer) {
    VELK_FIELDS(audioSource, audioFilePath, switchSamples);
}

void AdaptiveMusicPlayer::SetParameter(const AdaptiveMusicParams& param) {
    audioFilePath = param.AudioFilePath;
    switchSamples = param.SwitchSamples;
}

void AdaptiveMusicPlayer::SetupAudioSource(bool doLoop) {
    if (!audioSource)
        audioSource = GetSceneObject()->GetOrAddComponent<AudioSource>();
    // The controller decides when a segment sounds, so it must not start with the scene.
    audioSource->SetPlayOnStart(false);
    audioSource->SetLoop(doLoop);
}

void AdaptiveMusicPlayer::SetAudioClip(Ptr<AudioClip> clip) {
    if (audioSource)
        audioSource->SetClip(std::move(clip));
}

void AdaptiveMusicPlayer::CancelPlayScheduled() {
    if (audioSource)
        audioSource->Stop();
}

// Switch points count samples of the clip, whatever the rate of the output.
double AdaptiveMusicPlayer::GetDeltaTime4Transition() const {
    // Without a clip there is no sample rate to convert with; 0 makes a planned switch happen at
    // once.
    if (!audioSource || !audioSource->Clip())
        return 0;
    return SecondsToNextPoint(switchSamples, GetSample(), audioSource->Clip()->SampleRate());
}

} // namespace Nivora::Sound
