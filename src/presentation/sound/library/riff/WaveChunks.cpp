/*
 * Reads, edits and writes back the bodies of four kinds of RIFF chunk: sample format, sampler
 * loops, cue points and raw sample data. Read fills the fields from a span, and Write puts out a
 * head with Size() and then the fields in the order in which Read takes them, so a change to one
 * of the three must be made in the others. The trim calls compare positions as they are stored, so
 * a range in the old numbering has to be trimmed before the positions are shifted.
 */
#include "presentation/sound/library/riff/WaveChunks.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Nivora::Sound {
namespace {

// Subtracts as unsigned, since signed overflow would be undefined. The result may be negative:
// position 5 shifted by 8 becomes -3.
void Shift(int32_t& position, uint32_t samples) {
    position = static_cast<int32_t>(static_cast<uint32_t>(position) - samples);
}

// Both ends are inclusive. The positions are widened to 64 bits so that -3 compares as -3 and
// falls outside, where a 32-bit comparison with an unsigned bound would treat it as 4294967293.
bool IsWithin(int64_t first, int64_t last, uint32_t rangeStart, uint32_t rangeEnd) {
    return first >= rangeStart && last <= rangeEnd;
}

} // namespace

// The two-byte length counts only when there are extra bytes, matching the early return in Write:
// 22 extra bytes give 16 + 2 + 22 = 40, none give 16.
int32_t FmtChunk::Size() const {
    return ExtraFormatBytes.empty() ? BaseSize : BaseSize + static_cast<int>(sizeof(uint16_t)) + ExtraFormateSize();
}

void FmtChunk::Read(std::span<const uint8_t> data) {
    ReadOrLog(data, "formatの読み込みに失敗: ", [this](RiffReader& reader) {
        reader.Read(CompressionCode, NumberOfChannerl, SampleRate, AverageBPS, BlockAlign, SignificantBitsPerSample);
        // A body that holds just the six fields has no extension length to read.
        if (reader.Remaining() == 0)
            return;
        uint16_t extensionSize = 0;
        reader.Read(extensionSize);
        const std::span<const uint8_t> extension = reader.Bytes(extensionSize);
        ExtraFormatBytes.assign(extension.begin(), extension.end());
    });
}

void FmtChunk::Write(RiffWriter& writer) const {
    writer.ChunkHead(Id, Size());
    writer.Write(CompressionCode, NumberOfChannerl, SampleRate, AverageBPS, BlockAlign, SignificantBitsPerSample);
    if (ExtraFormatBytes.empty())
        return;
    writer.Write(ExtraFormateSize());
    writer.Bytes(ExtraFormatBytes);
}

void SmplChunk::Read(std::span<const uint8_t> data) {
    ReadOrLog(data, "Loopの読み込みに失敗: ", [this](RiffReader& reader) {
        int32_t loopCount = 0;
        reader.Read(Manufacturer, Product, SamplePeriod, MIDIRootNote, MIDIPitchFraction, SMPTEFormat, SMPTEOffset,
                    loopCount, SamplerData);
        // The loop below counts by the size of this vector, so leftovers would pass for loops
        // already read: with 2 old ones and a count of 3, one would be read. A count of zero or
        // less reads none.
        SampleLoops.clear();
        for (Loop loop; NumSampleLoops() < loopCount; SampleLoops.push_back(loop))
            reader.Read(loop.CuePointID, loop.Type, loop.Start, loop.End, loop.Fraction, loop.PlayCount);
    });
}

void SmplChunk::Write(RiffWriter& writer) const {
    writer.ChunkHead(Id, Size());
    writer.Write(Manufacturer, Product, SamplePeriod, MIDIRootNote, MIDIPitchFraction, SMPTEFormat, SMPTEOffset,
                 NumSampleLoops(), SamplerData);
    for (const Loop& loop : SampleLoops)
        writer.Write(loop.CuePointID, loop.Type, loop.Start, loop.End, loop.Fraction, loop.PlayCount);
}

void SmplChunk::TrimLoop(uint32_t startPoint, uint32_t endPoint) {
    // A loop that crosses either point is dropped whole, not shortened: 100...500 does not survive
    // a trim to 0...400.
    std::erase_if(SampleLoops, [=](const Loop& loop) { return !IsWithin(loop.Start, loop.End, startPoint, endPoint); });
}

void SmplChunk::ShiftLoopHead(uint32_t shiftSamples) {
    for (Loop& loop : SampleLoops) {
        Shift(loop.Start, shiftSamples);
        Shift(loop.End, shiftSamples);
    }
}

void CueChunk::Read(std::span<const uint8_t> data) {
    ReadOrLog(data, "Cueの読み込みに失敗: ", [this](RiffReader& reader) {
        int32_t pointCount = 0;
        reader.Read(pointCount);
        cuePoints.clear();
        for (CuePoint point; NumCuePoints() < pointCount; cuePoints.push_back(point))
            reader.Read(point.ID, point.Position, point.RiffID, point.ChunkStartByte, point.BlockStartByte,
                        point.SampleOffset);
    });
}

void CueChunk::Write(RiffWriter& writer) const {
    writer.ChunkHead(Id, Size());
    writer.Write(NumCuePoints());
    for (const CuePoint& point : cuePoints)
        writer.Write(point.ID, point.Position, point.RiffID, point.ChunkStartByte, point.BlockStartByte,
                     point.SampleOffset);
}

void CueChunk::TrimCue(uint32_t startPosition, uint32_t endPosition) {
    std::erase_if(cuePoints, [=](const CuePoint& point) {
        return !IsWithin(point.Position, point.Position, startPosition, endPosition);
    });
}

void CueChunk::ShiftCuePosition(uint32_t shiftSamples) {
    for (CuePoint& point : cuePoints)
        Shift(point.Position, shiftSamples);
}

std::vector<uint32_t> CueChunk::GetMarkerPoints() const {
    std::vector<uint32_t> positions;
    // The positions come in stored order, not sorted.
    for (const CuePoint& point : cuePoints)
        positions.push_back(static_cast<uint32_t>(point.Position));
    return positions;
}

void DataChunk::Write(RiffWriter& writer) const {
    writer.ChunkHead(Id, Size());
    writer.Bytes(SampleData);
}

uint32_t DataChunk::GetMaxSample(uint32_t bytePerSample) const {
    // Size() - 1 is the index of the last byte, and the division gives the frame that holds it:
    // 4000 bytes at 4 per frame give 3999 / 4 = 999. This is an index, not a count, so as the end
    // of Trim it would leave the last frame out.
    return SampleData.empty() || bytePerSample == 0 ? 0 : static_cast<uint32_t>(Size() - 1) / bytePerSample;
}

void DataChunk::Trim(uint32_t bytePerSample, uint32_t startSample, uint32_t endSample) {
    // The products need 64 bits: 1073741824 frames of 4 bytes would wrap to 0 in 32.
    const uint64_t startByte = uint64_t{startSample} * bytePerSample;
    const uint64_t endByte = uint64_t{endSample} * bytePerSample;
    if (startByte > endByte || endByte > SampleData.size()) {
        EngineLog::Error(
            Format("DataChunkのTrim[{0}...{1}]に失敗: {2}", startByte, endByte, "the range is not in the data"));
        return;
    }
    // The new vector is built before the old buffer is released, so the pointers stay valid during
    // the copy. At 4 bytes per frame, frames 10 to 20 keep bytes 40 to 79.
    SampleData = {SampleData.data() + startByte, SampleData.data() + endByte};
}

} // namespace Nivora::Sound
