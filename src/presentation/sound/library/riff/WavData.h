#pragma once

#include "presentation/sound/library/riff/MarkerChunk.h"
#include "presentation/sound/library/riff/WaveChunks.h"

namespace Nivora::Sound {

/// A WAV file as chunks, for finding its musical points and cutting it into segments. Failures are logged.
class WavData : public Object {
public:
    /// A written file holds at most the format, cue, sampler, marker and data chunks, in that order.
    static constexpr int MINIMUM_CHUNK_COUNT = 5;

    struct DataRange {
        uint32_t Start = 0;
        uint32_t End = 0;
        bool NoLoop = false;

        bool operator==(const DataRange&) const = default;
    };

    WavData() = default;
    /// Copies the chunks that we know, but not the paths.
    WavData(const WavData& source);
    WavData& operator=(const WavData&) = delete;

    void Load(const std::string& path);
    void Read(std::span<const uint8_t> file);
    void Save() const { Save(saveFilePath); }
    void Save(const std::string& path) const;
    void SetSavePath(std::string path) { saveFilePath = std::move(path); }
    const std::string& SourceFilePath() const { return sourceFilePath; }
    const std::string& SaveFilePath() const { return saveFilePath; }

    /// Whether the file had the format and the samples, without which it is no sound.
    bool HasSound() const { return fmtChunk && dataChunk; }
    bool HasLoop() const { return smplChunk && smplChunk->NumSampleLoops() > 0; }
    std::optional<SmplChunk::Loop> GetFirstLoop() const;
    int32_t BPM() const { return markerChunk ? markerChunk->BPM() : 0; }
    /// The loop ends, the cue points and the last sample, ascending; nothing for a file without loops.
    std::vector<uint32_t> GetTransitionSample() const;
    /// One looped range up to each loop's end, then the rest as an outro.
    std::vector<DataRange> GetWaveDataRanges() const;

    /// Cuts the samples to the range, and moves the loops and cue points within it along.
    void Trim(uint32_t startSample, uint32_t endSample);
    /// Cuts the samples to the stretch from 70 to 100 seconds, leaving the loops and cue points as they are.
    void Restruct();

    Ptr<RiffChunk> riffChunk;
    Ptr<FmtChunk> fmtChunk;
    Ptr<SmplChunk> smplChunk;
    Ptr<CueChunk> cueChunk;
    Ptr<DataChunk> dataChunk;
    Ptr<MarkerChunk> markerChunk;

private:
    void FindChunks();
    void KeepMinimalChunks();
    void TrimSamples(uint32_t startSample, uint32_t endSample);
    uint32_t LastSample() const;

    std::string sourceFilePath;
    std::string saveFilePath;
};

} // namespace Nivora::Sound
