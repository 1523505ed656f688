#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// The effect and sound of a footstep, by the kind of ground and the mount type of the unit. The map loads it.
class FootStepData : public Asset {
public:
    VELK_MEMBER_ENUM(GroundType, None = 0, Grass = 1, Rock = 2, Soil = 3, Water = 4);

    struct Step {
        Velk::MountType mountType = MountType::None;
        /// May be empty.
        std::string effectName;
        /// 0 or less for none.
        int32_t soundId = 0;
    };

    struct Ground {
        GroundType groundType = GroundType::None;
        std::vector<Step> steps;
    };

    /// The first step of the first ground of that type; the empty name and -1 when there is none.
    void GetEffectAndSound(GroundType groundType, Velk::MountType mountType, std::string& effectName,
                           int32_t& soundId) const;

    std::vector<Ground> grounds;
};

} // namespace Velk
