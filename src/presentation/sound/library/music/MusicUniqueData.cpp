/*
 * Copies tempo, loop and transition points out of parsed wave data, then uses the points to choose
 * a start sample. The time to the next point is worked out by a free function that takes any
 * ascending list of sample positions.
 */
#include "presentation/sound/library/music/MusicUniqueData.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/random/Random.h"
#include "presentation/sound/library/riff/WavData.h"

namespace Nivora::Sound {

VELK_REGISTER(SmplChunk::Loop) {
    VELK_FIELDS(CuePointID, Type, Start, End, Fraction, PlayCount);
}

VELK_REGISTER(MusicUniqueData) {
    VELK_FIELDS(HasUniqueData, BeatPerMinute, SamplePerBeat, FirstSampleOnBeat, TransitionPointsCount,
                TransitionPointSamples, HasLoop, FirstLoop, DoeasStartFromRandom, ForceOneshot);
}

void MusicUniqueData::SetRiffInfo(const Ptr<WavData>& wavData) {
    if (!wavData)
        return;
    // A negative tempo becomes 0 here; the cast alone would wrap it to a huge number.
    BeatPerMinute = static_cast<uint32_t>(std::max(wavData->BPM(), 0));
    HasLoop = wavData->HasLoop();
    FirstLoop = wavData->GetFirstLoop().value_or(SmplChunk::Loop());
    TransitionPointSamples = wavData->GetTransitionSample();
    TransitionPointsCount = static_cast<int32_t>(TransitionPointSamples.size());
    HasUniqueData = true;
}

uint32_t MusicUniqueData::GetStartSamples() const {
    if (!DoeasStartFromRandom || TransitionPointSamples.empty())
        return 0;
    return TransitionPointSamples.at(Random::Range(0, static_cast<int>(TransitionPointSamples.size())));
}

double SecondsToNextPoint(std::span<const uint32_t> points, int position, int sampleRate) {
    // A point exactly at the position is skipped: points 24000 and 72000, position 24000 and rate
    // 48000 give 1 s.
    const auto next = std::ranges::find_if(points, [position](int64_t point) { return point > position; });
    return next == points.end() ? 0 : (static_cast<double>(*next) - position) / sampleRate;
}

} // namespace Nivora::Sound
