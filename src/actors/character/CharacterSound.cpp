/*
 * Forwards each request with its arguments unchanged and keeps no record of it, so the returned
 * playback is the caller's only hold on the sound.
 */
#include "actors/character/CharacterSound.h"

#include "presentation/sound/SoundManager.h"

namespace Velk {

Ptr<Sound::SoundPlayback> CharacterSound::PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                                 const Handle<Transform>& target, SoundDef::TYPE soundType,
                                                 bool isRequirePlayback) {
    return SoundManager::PlaySE(soundId, volume, pitch, isLoop, target, soundType, isRequirePlayback);
}

} // namespace Velk
