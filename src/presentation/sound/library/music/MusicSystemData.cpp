/*
 * Registers the fields of the fade type and of the shared settings that hold four such fades.
 */
#include "presentation/sound/library/music/MusicSystemData.h"

namespace Nivora::Sound {

VELK_REGISTER(SoundFade) {
    VELK_FIELDS(Curve, Duration);
}

VELK_REGISTER(MusicSystemData) {
    VELK_FIELDS(AttackFade, AttackLongFade, ReleaseFade, ReleaseLongFade, offsetVolume, LongAttackThreshold,
                LongReleaseThreshold, outputMixer);
}

} // namespace Nivora::Sound
