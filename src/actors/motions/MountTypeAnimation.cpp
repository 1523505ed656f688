/*
 * Registers the clip list for reflection and looks clips up by mount type.
 */
#include "actors/motions/MountTypeAnimation.h"

#include "engine/animation/AnimationClip.h"

namespace Velk {

VELK_REGISTER(MountTypeAnimation) {
    VELK_FIELDS(m_Clips);
}

Ptr<AnimationClip> MountTypeAnimation::GetAnimationClip(MountType mountType) const {
    // A negative value would wrap to a huge index and give none.
    const auto index = static_cast<std::size_t>(mountType);
    return index < m_Clips.size() ? m_Clips[index] : nullptr;
}

} // namespace Velk
