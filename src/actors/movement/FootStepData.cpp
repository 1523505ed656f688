/*
 * Looks up a footstep's effect and sound in two linear searches, first by ground type, then by
 * mount type within that ground.
 */
#include "actors/movement/FootStepData.h"

namespace Velk {

VELK_REGISTER(FootStepData::Step) {
    VELK_FIELDS(mountType, effectName, soundId);
}

VELK_REGISTER(FootStepData::Ground) {
    VELK_FIELDS(groundType, steps);
}

VELK_REGISTER(FootStepData) {
    VELK_FIELDS(grounds);
}

void FootStepData::GetEffectAndSound(GroundType groundType, Velk::MountType mountType, std::string& effectName,
                                     int32_t& soundId) const {
    effectName.clear();
    soundId = -1;
    const auto ground = std::ranges::find(grounds, groundType, &Ground::groundType);
    if (ground == grounds.end())
        return;
    // Only the ground found above is searched: a second entry of the same type is not tried when
    // this one lacks the mount type.
    const auto step = std::ranges::find(ground->steps, mountType, &Step::mountType);
    if (step == ground->steps.end())
        return;
    effectName = step->effectName;
    soundId = step->soundId;
}

} // namespace Velk
