#pragma once

#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// One animation clip for each mount type, in the order of their numbers.
class MountTypeAnimation final : public Asset {
public:
    /// None out of range.
    Ptr<AnimationClip> GetAnimationClip(MountType mountType) const {
        const auto index = static_cast<std::size_t>(mountType);
        return index < m_Clips.size() ? m_Clips[index] : nullptr;
    }

private:
    VELK_REFLECT(MountTypeAnimation);

    std::vector<Ptr<AnimationClip>> m_Clips;
};

} // namespace Velk
