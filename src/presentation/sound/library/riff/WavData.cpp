/*
 * Loads a WAV file into its chunks, works out its loop points and ranges, cuts it and writes it
 * back. Read keeps the parsed tree in riffChunk, and FindChunks points the typed members at chunks
 * inside it. Save writes riffChunk alone, so a member that is replaced has no effect on the file
 * until KeepMinimalChunks rebuilds the tree, as it does after a copy or a cut.
 */
#include "presentation/sound/library/riff/WavData.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/storage/Files.h"

namespace Nivora::Sound {
namespace {

constexpr uint32_t RESTRUCT_START_SECONDS = 70;
constexpr uint32_t RESTRUCT_END_SECONDS = 100;

template <class Chunk>
Ptr<Chunk> CopyOf(const Ptr<Chunk>& chunk) {
    return chunk ? Make<Chunk>(*chunk) : nullptr;
}

// Runs through the whole list without stopping at a match, so the last of several chunks of a kind
// wins. Gives null when there is no tree or no such chunk.
template <class Chunk>
Ptr<Chunk> FindLast(const Ptr<RiffChunk>& riff) {
    Ptr<Chunk> found;
    if (!riff)
        return found;
    for (const Ptr<IRIFFChunk>& chunk : riff->RiffChunks()) {
        if (Ptr<Chunk> match = chunk.As<Chunk>())
            found = match;
    }
    return found;
}

} // namespace

// A missing cue chunk becomes an empty one, while the other kinds stay null. The tree is built
// from the copies, so cutting the copy leaves the source as it was, and unknown chunks are not
// carried over.
WavData::WavData(const WavData& source)
    : Object(), fmtChunk(CopyOf(source.fmtChunk)), smplChunk(CopyOf(source.smplChunk)),
      cueChunk(source.cueChunk ? CopyOf(source.cueChunk) : Make<CueChunk>()), dataChunk(CopyOf(source.dataChunk)),
      markerChunk(CopyOf(source.markerChunk)) {
    KeepMinimalChunks();
}

void WavData::Load(const std::string& path) {
    sourceFilePath = path;
    Bytes file;
    RunLogged(nullptr, [&] { file = Files::ReadBytes(path); });
    // Even an empty buffer is passed on, because Read then clears the chunks of an earlier load.
    Read(file);
}

void WavData::Read(std::span<const uint8_t> file) {
    // Cleared first so that a failed read cannot leave the previous tree in place. An outermost
    // chunk of another kind gives null as well.
    riffChunk = nullptr;
    try {
        RiffReader reader(file);
        riffChunk = RiffFileReader::Read(reader).As<RiffChunk>();
    } catch (const FormatException& error) {
        EngineLog::Error(Format("RIFFの読み込みに失敗: {0} ({1})", error.what(), sourceFilePath));
    }
    FindChunks();
}

void WavData::FindChunks() {
    // Only logs: the searches below still run and set the members to null.
    if (!riffChunk || riffChunk->RiffChunks().empty())
        EngineLog::Error("riffchunkの読み込みに失敗しています");
    fmtChunk = FindLast<FmtChunk>(riffChunk);
    smplChunk = FindLast<SmplChunk>(riffChunk);
    cueChunk = FindLast<CueChunk>(riffChunk);
    markerChunk = FindLast<MarkerChunk>(riffChunk);
    dataChunk = FindLast<DataChunk>(riffChunk);
}

void WavData::Save(const std::string& path) const {
    if (!riffChunk) {
        EngineLog::Error("couldnt save. because it has no riffchunk");
        return;
    }
    try {
        RiffWriter writer;
        riffChunk->Write(writer);
        Files::WriteAtomically(path, writer.Written());
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("couldnt save. :") + error.what());
    }
}

std::optional<SmplChunk::Loop> WavData::GetFirstLoop() const {
    return HasLoop() ? std::optional(smplChunk->SampleLoops.front()) : std::nullopt;
}

std::vector<uint32_t> WavData::GetTransitionSample() const {
    if (!HasLoop())
        return {};
    // The set sorts the points and drops duplicates: a loop from 100 to 500, a cue point at 500
    // and a last sample of 900 give 100, 500, 900.
    std::set<uint32_t> samples{LastSample()};
    for (const SmplChunk::Loop& loop : smplChunk->SampleLoops)
        samples.insert({static_cast<uint32_t>(loop.Start), static_cast<uint32_t>(loop.End)});
    if (cueChunk) {
        const std::vector<uint32_t> points = cueChunk->GetMarkerPoints();
        samples.insert(points.begin(), points.end());
    }
    return {samples.begin(), samples.end()};
}

std::vector<WavData::DataRange> WavData::GetWaveDataRanges() const {
    const uint32_t lastSample = LastSample();
    EngineLog::Info(Format("RANGE: MAX ... {0}", lastSample));
    if (!HasLoop())
        return {{0, lastSample}};

    std::vector<DataRange> ranges;
    // Each range begins where the one before ended, so a loop's own Start is not used. Loops
    // ending at 500 and 800 with a last sample of 900 give 0 to 500, 500 to 800 and the outro 800
    // to 900. Loops are taken in stored order, without sorting.
    uint32_t start = 0;
    for (const SmplChunk::Loop& loop : smplChunk->SampleLoops) {
        const auto end = static_cast<uint32_t>(loop.End);
        EngineLog::Info(Format("RANGE: {0} ... {1}", start, end));
        ranges.push_back({start, end});
        start = end;
    }
    if (start < lastSample) {
        EngineLog::Info(Format("RANGE:(OUTRO){0} ... {1}", start, lastSample));
        ranges.push_back({.Start = start, .End = lastSample, .NoLoop = true});
    }
    return ranges;
}

void WavData::Trim(uint32_t startSample, uint32_t endSample) {
    // The range is in positions of the uncut sound, so cue points and loops are trimmed by it
    // before they are shifted to the new start.
    if (cueChunk) {
        cueChunk->TrimCue(startSample, endSample);
        cueChunk->ShiftCuePosition(startSample);
    }
    if (smplChunk) {
        smplChunk->TrimLoop(startSample, endSample);
        smplChunk->ShiftLoopHead(startSample);
    }
    TrimSamples(startSample, endSample);
}

void WavData::Restruct() {
    if (!fmtChunk) {
        EngineLog::Error("[WavFile]fmt chunkがnull");
        return;
    }
    const auto sampleRate = static_cast<uint32_t>(fmtChunk->SampleRate);
    // At a sample rate of 44100 this keeps samples 3087000 to 4410000.
    TrimSamples(RESTRUCT_START_SECONDS * sampleRate, RESTRUCT_END_SECONDS * sampleRate);
}

void WavData::TrimSamples(uint32_t startSample, uint32_t endSample) {
    // The cut needs the sample width from the format chunk, so without both chunks the data is
    // left alone and just the tree is rebuilt.
    if (HasSound())
        dataChunk->Trim(fmtChunk->BytePerSample(), startSample, endSample);
    KeepMinimalChunks();
}

void WavData::KeepMinimalChunks() {
    // The new tree shares these chunks with the members, so later changes inside a member chunk
    // are saved too.
    const Ptr<IRIFFChunk> minimal[MINIMUM_CHUNK_COUNT] = {fmtChunk, cueChunk, smplChunk, markerChunk, dataChunk};
    std::vector<Ptr<IRIFFChunk>> present;
    std::ranges::copy_if(minimal, std::back_inserter(present), [](const auto& chunk) { return bool(chunk); });
    riffChunk = Make<RiffChunk>();
    riffChunk->OverwriteChunks(std::move(present));
}

uint32_t WavData::LastSample() const {
    return HasSound() ? dataChunk->GetMaxSample(fmtChunk->BytePerSample()) : 0;
}

} // namespace Nivora::Sound
