/*
 * Serves a fixed table of rolloff settings by index; the overload for a sound passes its
 * SpatialTypeIndex to the same lookup.
 */
#include "presentation/sound/library/objects/SpatialDatabase.h"

#include "presentation/sound/library/SoundData.h"

namespace Nivora::Sound {

// The value of a Types entry is its row number here, so both lists must keep the same order.
constexpr SpatialDatabase::Dataset PresetDatabase[] = {
    {AudioRolloff::Logarithmic, 1, 5, 30},     // Default
    {AudioRolloff::Linear, 0, 0, 20},          // None
    {AudioRolloff::Linear, 1, 5, 15},          // LongRange
    {AudioRolloff::Linear, 1, 5, 17},          // LongRangeEnemy
    {AudioRolloff::Linear, 1, 5, 19},          // LongRangeFriend
    {AudioRolloff::Logarithmic, 1, 17, 50},    // CloseRange
    {AudioRolloff::Logarithmic, 1, 17, 20},    // CloseRangeEnemy
    {AudioRolloff::Logarithmic, 1, 18, 20.5f}, // CloseRangeFriend
};

const SpatialDatabase::Dataset& SpatialDatabase::GetSpatialData(int32_t index) const {
    // std::ssize is signed, so -1 fails the first test and 8 the second; both give row 0.
    return PresetDatabase[index >= 0 && index < std::ssize(PresetDatabase) ? index : 0];
}

const SpatialDatabase::Dataset& SpatialDatabase::GetSpatialData(const SoundData& data) const {
    return GetSpatialData(data.SpatialTypeIndex);
}

} // namespace Nivora::Sound
