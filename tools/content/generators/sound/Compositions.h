#pragma once

#include "engine/audio/Waveform.h"

namespace Velk::SampleSound {

/// A short sound whose kind follows the words of the name (a hit, a coin, a fanfare) and whose key follows the id.
Waveform ComposeEffect(std::string_view name, int32_t id);

struct Tune {
    Waveform Sound;
    uint32_t BeatsPerMinute = 0;
    /// The sample at which each bar ends.
    std::vector<uint32_t> BarEnds;
};

/// A tune that loops. Its mood follows the words of the name and its melody the id. Each step of intensity adds to
/// the arrangement and keeps the bars, so the steps serve as the layers of progressive music.
Tune ComposeTune(std::string_view name, int32_t id, int intensity = 0);

} // namespace Velk::SampleSound
