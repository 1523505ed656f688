/*
 * Picks one voice line at random, preloads it and plays it, keeping the choice and the loaded
 * sound until Release. Setup is best called ahead of Play, which otherwise has to load first.
 */
#include "outgame/quests/freewalk/FreeWalkRandomReleaseVoiceController.h"

#include "engine/core/random/Random.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/SoundData.h"

namespace Velk {

int32_t FreeWalkRandomReleaseVoiceController::RandomChoice() {
    const int index = Random::Range(0, static_cast<int>(FreeWalkRnadomVoice.size()));
    return FreeWalkRnadomVoice.at(static_cast<size_t>(index));
}

void FreeWalkRandomReleaseVoiceController::Setup(Action<> onComplete) {
    const int32_t choice = RandomChoice();
    // Set before loading ends, so a Play in the meantime keeps to this line instead of drawing
    // another.
    m_CurrentChoice = choice;
    // Without sound there is nothing to wait for.
    if (!SoundManager::IsValid()) {
        onComplete.Invoke();
        return;
    }
    SoundManager::PreloadVoice(
        VOICE_CHARACTER_ID, choice,
        {this, [this, onComplete](const Ptr<Sound::SoundData>& data, const Ptr<SoundHolder>& holder) {
             // A line that fails to load is left out.
             m_CurrentSoundData = data;
             // The holder is kept along with the data so that Release can give the sound back.
             m_CurrentSoundHolder = holder;
             onComplete.Invoke();
         }});
}

void FreeWalkRandomReleaseVoiceController::Play() {
    if (m_CurrentChoice) {
        SoundManager::PlayVoice(VOICE_CHARACTER_ID, *m_CurrentChoice, 0);
        return;
    }
    Setup({this, [this] {
               if (m_CurrentChoice && m_CurrentSoundData)
                   SoundManager::PlayVoice(VOICE_CHARACTER_ID, *m_CurrentChoice, 0);
           }});
}

Routine FreeWalkRandomReleaseVoiceController::Play(Action<> onComplete) {
    Play();
    // The wait lasts as long as the clip; with no clip loaded at this point, onComplete runs at
    // once.
    const Ptr<AudioClip> clip = m_CurrentSoundData ? m_CurrentSoundData->GetClip() : nullptr;
    if (clip)
        co_await WaitSeconds(clip->Length());
    onComplete.Invoke();
}

void FreeWalkRandomReleaseVoiceController::Release() {
    // Clearing the choice makes the next Play draw and load a new line.
    m_CurrentChoice.reset();
    if (m_CurrentSoundHolder)
        m_CurrentSoundHolder->Release();
    m_CurrentSoundData = nullptr;
    m_CurrentSoundHolder = nullptr;
}

} // namespace Velk
