#pragma once

#include "presentation/sound/library/riff/WaveChunks.h"

namespace Nivora::Sound {

class WavData;

/// The tempo, loop and transition points of a piece of music.
struct MusicUniqueData {
    MusicUniqueData() = default;
    explicit MusicUniqueData(const Ptr<WavData>& wavData) { SetRiffInfo(wavData); }

    /// Takes what the file tells, and leaves the authored beat positions alone.
    void SetRiffInfo(const Ptr<WavData>& wavData);
    /// 0, or a random transition point if the piece asks for one.
    uint32_t GetStartSamples() const;

    bool HasUniqueData = false;
    uint32_t BeatPerMinute = 0;
    uint32_t SamplePerBeat = 0;
    uint32_t FirstSampleOnBeat = 0;
    int32_t TransitionPointsCount = 0;
    /// Ascending.
    std::vector<uint32_t> TransitionPointSamples;
    bool HasLoop = false;
    SmplChunk::Loop FirstLoop;
    bool DoeasStartFromRandom = false;
    bool ForceOneshot = false;
};

/// Seconds from the position to the first of the ascending points after it, or 0 when none lies ahead.
double SecondsToNextPoint(std::span<const uint32_t> points, int position, int sampleRate);

} // namespace Nivora::Sound
