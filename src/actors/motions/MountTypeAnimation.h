#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Asset.h"

namespace Engine {
class AnimationClip;
}

namespace Velk {

/// One clip per mount type, in mount type order, for the presentations that show a mount monster of any kind.
class MountTypeAnimation final : public Asset {
public:
    /// None for a mount type beyond the clips.
    Ptr<AnimationClip> GetAnimationClip(MountType mountType) const;

private:
    VELK_REFLECT(MountTypeAnimation);

    std::vector<Ptr<AnimationClip>> m_Clips;
};

} // namespace Velk
