/*
 * Pairs each AddRef on held data with one Release, across reassignment and destruction.
 */
#include "presentation/sound/SoundHolder.h"

#include "presentation/sound/library/SoundData.h"

namespace Velk {

void SoundHolder::Hold(Ptr<Sound::SoundData> data) {
    SoundHolder::Release();
    soundData = std::move(data);
    if (soundData)
        soundData->AddRef();
}

void SoundHolder::Release() {
    // Emptied before the call, so a second Release does nothing.
    if (soundData)
        std::exchange(soundData, nullptr)->Release();
}

} // namespace Velk
