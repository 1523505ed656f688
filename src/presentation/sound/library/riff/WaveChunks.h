#pragma once

#include "presentation/sound/library/riff/RiffChunk.h"

namespace Nivora::Sound {

/// The sample format.
class FmtChunk : public IRIFFChunk {
public:
    static constexpr std::string_view Id = "fmt ";
    static constexpr int BaseSize = 16;

    std::string ID() const override { return std::string(Id); }
    int32_t Size() const override;
    void Read(std::span<const uint8_t> data) override;
    void Write(RiffWriter& writer) const override;

    /// The bytes of one sample frame.
    uint32_t BytePerSample() const { return SignificantBitsPerSample / 8u * NumberOfChannerl; }
    uint16_t ExtraFormateSize() const { return static_cast<uint16_t>(ExtraFormatBytes.size()); }

    uint16_t CompressionCode = 0;
    uint16_t NumberOfChannerl = 0;
    int32_t SampleRate = 0;
    int32_t AverageBPS = 0;
    uint16_t BlockAlign = 0;
    uint16_t SignificantBitsPerSample = 0;
    std::vector<uint8_t> ExtraFormatBytes;
};

/// The sampler's settings and loops.
class SmplChunk : public IRIFFChunk {
public:
    static constexpr std::string_view Id = "smpl";
    static constexpr int BaseSize = 36;

    struct Loop {
        static constexpr int Size = 24;

        int32_t CuePointID = 0;
        int32_t Type = 0;
        int32_t Start = 0;
        int32_t End = 0;
        int32_t Fraction = 0;
        int32_t PlayCount = 0;
    };

    std::string ID() const override { return std::string(Id); }
    int32_t Size() const override { return BaseSize + Loop::Size * NumSampleLoops(); }
    void Read(std::span<const uint8_t> data) override;
    void Write(RiffWriter& writer) const override;

    int32_t NumSampleLoops() const { return static_cast<int32_t>(SampleLoops.size()); }
    /// Keeps the loops that lie wholly within the two points.
    void TrimLoop(uint32_t startPoint, uint32_t endPoint);
    /// Moves every loop towards the start.
    void ShiftLoopHead(uint32_t shiftSamples);

    int32_t Manufacturer = 0;
    int32_t Product = 0;
    int32_t SamplePeriod = 0;
    int32_t MIDIRootNote = 0;
    int32_t MIDIPitchFraction = 0;
    int32_t SMPTEFormat = 0;
    int32_t SMPTEOffset = 0;
    int32_t SamplerData = 0;
    std::vector<Loop> SampleLoops;
};

/// Marked sample positions.
class CueChunk : public IRIFFChunk {
public:
    static constexpr std::string_view Id = "cue ";
    static constexpr int BaseSize = 4;

    struct CuePoint {
        static constexpr int Size = 24;

        int32_t ID = 0;
        int32_t Position = 0;
        int32_t RiffID = 0;
        int32_t ChunkStartByte = 0;
        int32_t BlockStartByte = 0;
        int32_t SampleOffset = 0;
    };

    std::string ID() const override { return std::string(Id); }
    int32_t Size() const override { return BaseSize + CuePoint::Size * NumCuePoints(); }
    void Read(std::span<const uint8_t> data) override;
    void Write(RiffWriter& writer) const override;

    int32_t NumCuePoints() const { return static_cast<int32_t>(cuePoints.size()); }
    /// Keeps the points from the start to the end position, both included.
    void TrimCue(uint32_t startPosition, uint32_t endPosition);
    /// Moves every point towards the start.
    void ShiftCuePosition(uint32_t shiftSamples);
    std::vector<uint32_t> GetMarkerPoints() const;

    std::vector<CuePoint> cuePoints;
};

/// The interleaved sample frames.
class DataChunk : public IRIFFChunk {
public:
    static constexpr std::string_view Id = "data";

    std::string ID() const override { return std::string(Id); }
    int32_t Size() const override { return static_cast<int32_t>(SampleData.size()); }
    void Read(std::span<const uint8_t> data) override { SampleData.assign(data.begin(), data.end()); }
    void Write(RiffWriter& writer) const override;

    /// The index of the last sample frame, or 0 when there is none.
    uint32_t GetMaxSample(uint32_t bytePerSample) const;
    /// Keeps the frames from the start up to but not including the end. A range outside the data is logged.
    void Trim(uint32_t bytePerSample, uint32_t startSample, uint32_t endSample);

    std::vector<uint8_t> SampleData;
};

} // namespace Nivora::Sound
