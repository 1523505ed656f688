#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Asset.h"

namespace Engine {
class AnimationClip;
}

namespace Velk {

/// The emote clips of the farm's mount monsters, by mount type.
class FarmMonsterEmoteAnimationSet final : public Asset {
public:
    /// The motion with which a monster of that mount type joins.
    Ptr<AnimationClip> GetMonsterJoinMotion(MountType /*mountType*/) const {
        VELK_PENDING("FarmMonsterEmoteAnimationSet::GetMonsterJoinMotion");
        return nullptr;
    }

private:
    VELK_REFLECT(FarmMonsterEmoteAnimationSet);
};

} // namespace Velk
