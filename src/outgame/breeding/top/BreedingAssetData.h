#pragma once

#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace Velk {

class MountTypeAnimation;

/// What the breeding direction plays: the parents' clips by mount type and side, the sounds it preloads and its
/// delays.
class BreedingAssetData final : public Asset {
public:
    static constexpr const char* BUNDLE_FORMAT = "farm/breeding/{0}";

    const Ptr<AnimationClip>& BreedingCharacterIdleMotion() const { return m_BreedingCharacterIdleMotion; }
    const std::vector<int32_t>& DirectionSeIds() const { return m_DirectionSeIds; }
    /// Seconds.
    float ResultSEDelay() const { return m_ResultSEDelay; }
    /// Seconds from the direction's start to the breeding music.
    float BreedingBgmDelay() const { return m_BreedingBgmDelay; }
    /// None for a mount type that the table lacks.
    Ptr<AnimationClip> WalkClip(bool left, MountType mountType) const;
    Ptr<AnimationClip> IdleClip(bool left, MountType mountType) const;

private:
    VELK_REFLECT(BreedingAssetData);

    Ptr<AnimationClip> m_BreedingCharacterIdleMotion;
    std::vector<int32_t> m_DirectionSeIds;
    float m_ResultSEDelay = 0;
    float m_BreedingBgmDelay = 0;
    Ptr<MountTypeAnimation> m_TypeWalkAnimationLeft;
    Ptr<MountTypeAnimation> m_TypeWalkAnimationRight;
    Ptr<MountTypeAnimation> m_TypeIdleAnimationLeft;
    Ptr<MountTypeAnimation> m_TypeIdleAnimationRight;
};

} // namespace Velk
