#pragma once

#include "engine/audio/AudioSource.h"

namespace Nivora::Sound {

class SoundData;

/// The fixed presets for how a sound carries through the world.
class SpatialDatabase : public Object {
public:
    VELK_MEMBER_ENUM(Types, Default = 0, None = 1, LongRange = 2, LongRangeEnemy = 3, LongRangeFriend = 4,
                     CloseRange = 5, CloseRangeEnemy = 6, CloseRangeFriend = 7);

    struct Dataset {
        AudioRolloff RolloffMode = AudioRolloff::Logarithmic;
        /// 0 is flat, 1 wholly positioned.
        float Spatial = 0;
        float MinimumDistance = 0;
        float MaximumDistance = 0;
        std::string_view Name;
    };

    const Dataset& DefaultSpatializeData() const { return GetSpatialData(Types::Default); }
    const Dataset& Default2DSpatialData() const { return GetSpatialData(Types::None); }
    /// An unknown index gives the default preset.
    const Dataset& GetSpatialData(int32_t index) const;
    const Dataset& GetSpatialData(Types type) const { return GetSpatialData(ToNumber(type)); }
    const Dataset& GetSpatialData(const SoundData& data) const;
};

} // namespace Nivora::Sound
