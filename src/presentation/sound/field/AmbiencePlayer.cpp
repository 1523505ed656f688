/*
 * Fades an ambience source in and out as the screen fade comes and goes. Each update compares the
 * fade with the current state: a clear screen starts the source from Idle or Fadeout, and a black
 * one turns FadeIn or Playing into Fadeout. Otherwise the fade under way moves on a step.
 */
#include "presentation/sound/field/AmbiencePlayer.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/core/Clock.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/AudioAttenuator.h"

namespace Velk {

VELK_REGISTER(AmbiencePlayer) {}

void AmbiencePlayer::WhenCreated() {
    audioSource = GetSceneObject()->GetOrAddComponent<AudioSource>();
    audioSource->SetPlayOnStart(false);
    audioSource->SetMute(true);
    // Taken before the fades start to overwrite the source's volume, because it is the level they
    // work from.
    initialVolume = audioSource->Volume();
    if (UIManager::IsValid())
        fade = UIManager::I()->Fade();
    if (const Handle<SoundManager> manager = SoundManager::I()) {
        SetAudioMixerGroup(manager->GetAudioMixerController()->GetGroup(AudioMixerController::GroupTypes::Ambience));
        audioAttenuator = manager->Attenuator;
    }
}

void AmbiencePlayer::SetAudioMixerGroup(Ptr<AudioMixerGroup> audioMixerGroup) {
    if (audioSource)
        audioSource->SetOutputGroup(std::move(audioMixerGroup));
}

void AmbiencePlayer::UpdateStep() {
    if (!audioSource)
        return;
    // Without a UIFade the screen never counts as black, so the sound starts at the first update.
    const bool isBlack = fade && fade->IsFadeOut();
    const bool isOn = state == FadeStates::FadeIn || state == FadeStates::Playing;
    if (!isBlack && !isOn) {
        // Silenced before it is unmuted, so that the first moment is not heard at full volume.
        audioSource->SetVolume(0);
        audioSource->SetMute(false);
        audioSource->Play();
        Enter(FadeStates::FadeIn);
    } else if (isBlack && isOn) {
        Enter(FadeStates::Fadeout);
    } else if (state == FadeStates::FadeIn) {
        StepFadeIn();
    } else if (state == FadeStates::Fadeout) {
        StepFadeOut();
    }
}

void AmbiencePlayer::Enter(FadeStates nextState) {
    state = nextState;
    // Both fades measure their time from here, so every change of state has to restart it.
    fadeProgress = 0;
}

void AmbiencePlayer::StepFadeIn() {
    // Without an attenuator IsFading is false, and the state jumps straight to its final volume.
    if (IsFading()) {
        audioSource->SetVolume(audioAttenuator->FadeIn(fadeProgress, 0, initialVolume, fadeDuration));
        fadeProgress += Clock::DeltaTime();
        return;
    }
    // Set outright, since the last step need not have fallen exactly on the end of the fade.
    audioSource->SetVolume(initialVolume);
    Enter(FadeStates::Playing);
}

void AmbiencePlayer::StepFadeOut() {
    if (IsFading()) {
        audioSource->SetVolume(audioAttenuator->FadeOut(fadeProgress, initialVolume, initialVolume, fadeDuration));
        fadeProgress += Clock::DeltaTime();
        return;
    }
    audioSource->SetVolume(0);
    audioSource->SetMute(true);
    audioSource->Stop();
    Enter(FadeStates::Idle);
}

} // namespace Velk
