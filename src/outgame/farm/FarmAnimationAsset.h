#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// A clip that a farm member or a town performance plays, with the effects, sounds and voices timed to it.
class FarmAnimationAsset final : public Asset {
public:
    const Ptr<AnimationClip>& Clip() const { return m_Clip; }

private:
    VELK_REFLECT(FarmAnimationAsset);

    Ptr<AnimationClip> m_Clip;
};

} // namespace Velk
