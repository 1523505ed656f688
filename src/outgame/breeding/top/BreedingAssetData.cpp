/*
 * Finds a parent's clip in two steps, first the table for the motion and the side, then that
 * table's entry for the mount type, so callers need only a side and a type.
 */
#include "outgame/breeding/top/BreedingAssetData.h"

#include "outgame/breeding/hatching/MountTypeAnimation.h"

namespace Velk {

VELK_REGISTER(BreedingAssetData) {
    VELK_FIELDS(m_BreedingCharacterIdleMotion, m_DirectionSeIds, m_ResultSEDelay, m_BreedingBgmDelay,
                m_TypeWalkAnimationLeft, m_TypeWalkAnimationRight, m_TypeIdleAnimationLeft, m_TypeIdleAnimationRight);
}

namespace {

// A table that is not set yields a null clip instead of being dereferenced, so callers must expect
// null.
Ptr<AnimationClip> ClipOf(const Ptr<MountTypeAnimation>& table, MountType mountType) {
    return table ? table->GetAnimationClip(mountType) : nullptr;
}

} // namespace

Ptr<AnimationClip> BreedingAssetData::WalkClip(bool left, MountType mountType) const {
    return ClipOf(left ? m_TypeWalkAnimationLeft : m_TypeWalkAnimationRight, mountType);
}

Ptr<AnimationClip> BreedingAssetData::IdleClip(bool left, MountType mountType) const {
    return ClipOf(left ? m_TypeIdleAnimationLeft : m_TypeIdleAnimationRight, mountType);
}

} // namespace Velk
