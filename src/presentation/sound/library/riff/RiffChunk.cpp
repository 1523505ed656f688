/*
 * Turns bytes into a tree of chunks and writes the tree back. ReadChunk takes an id and a size,
 * cuts out that much data and hands it to the object CreateChunk picks; an outer RiffChunk calls
 * ReadChunk again for its parts. When writing, RiffChunk works out its size afresh from those
 * parts.
 */
#include "presentation/sound/library/riff/RiffChunk.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "presentation/sound/library/riff/MarkerChunk.h"
#include "presentation/sound/library/riff/WaveChunks.h"

namespace Nivora::Sound {
namespace {

enum class Nesting {
    Outermost,
    Inner
};

Ptr<IRIFFChunk> CreateChunk(const std::string& id, Nesting nesting) {
    // A RIFF inside a RIFF counts as unknown, so that a file cannot make the reader recurse without end.
    if (id == RiffChunk::Id && nesting == Nesting::Outermost)
        return Make<RiffChunk>();
    if (id == FmtChunk::Id)
        return Make<FmtChunk>();
    if (id == SmplChunk::Id)
        return Make<SmplChunk>();
    if (id == DataChunk::Id)
        return Make<DataChunk>();
    if (id == CueChunk::Id)
        return Make<CueChunk>();
    if (id == MarkerChunk::Id)
        return Make<MarkerChunk>();
    return Make<DummyChunk>(id);
}

Ptr<IRIFFChunk> ReadChunk(RiffReader& reader, Nesting nesting) {
    const std::string id = reader.FourCharacters();
    int32_t size = 0;
    reader.Read(size);
    // Moves the reader past the whole chunk at once, so a chunk that uses less than its data does
    // not shift what follows.
    const std::span<const uint8_t> data = reader.Bytes(size);

    Ptr<IRIFFChunk> chunk = CreateChunk(id, nesting);
    chunk->Read(data);
    // This is the size the chunk would write, so an unknown chunk shows 0 whatever the file
    // declared.
    EngineLog::Info(Format("[RiffFileReader] READED CHUNK: {0} SIZE: {1}", id, chunk->Size()));
    return chunk;
}

} // namespace

Ptr<IRIFFChunk> RiffFileReader::Read(RiffReader& reader) {
    return ReadChunk(reader, Nesting::Outermost);
}

void IRIFFChunk::ReadOrLog(std::span<const uint8_t> data, std::string_view failureText,
                           const std::function<void(RiffReader&)>& read) {
    // Only a FormatException is caught; others reach the caller. Whatever read stored before the
    // throw stays.
    try {
        RiffReader reader(data);
        read(reader);
    } catch (const FormatException& error) {
        EngineLog::Error(std::string(failureText) + error.what());
    }
}

int32_t RiffChunk::Size() const {
    // The form type takes 4 bytes and each known chunk 8 more than its data: parts of 16 and 100
    // bytes give 4 + 24 + 108 = 136. Unknown chunks write nothing, so counting their heads would
    // make the size too large.
    int32_t size = WAVE_HEAD_SIZE;
    for (const Ptr<IRIFFChunk>& chunk : m_Chunks) {
        if (!chunk.Is<DummyChunk>())
            size += CHUNK_HEAD_SIZE + chunk->Size();
    }
    return size;
}

void RiffChunk::Read(std::span<const uint8_t> data) {
    m_Chunks.clear();
    ReadOrLog(data, "RIFFの読み込みに失敗: ", [this](RiffReader& reader) {
        // Another form type is logged without a throw and leaves the chunk without parts.
        if (const std::string formType = reader.FourCharacters(); formType != waveHeadId) {
            EngineLog::Error("読み込めないファイルタイプ" + formType);
            return;
        }
        // One byte may be left over: the padding after a last chunk of odd size.
        while (reader.Remaining() > 1)
            m_Chunks.push_back(ReadChunk(reader, Nesting::Inner));
    });
}

void RiffChunk::Write(RiffWriter& writer) const {
    WriteHead(writer);
    for (const Ptr<IRIFFChunk>& chunk : m_Chunks) {
        EngineLog::Info(Format("[RiffChunks]WRITE Riff chunk: {0} size: {1}", chunk->ID(), chunk->Size()));
        chunk->Write(writer);
    }
}

void RiffChunk::WriteHead(RiffWriter& writer) const {
    // The size counts the form type written next, but not the 8 bytes of the id and the size
    // itself.
    writer.ChunkHead(Id, Size());
    writer.Text(waveHeadId, WAVE_HEAD_SIZE);
}

} // namespace Nivora::Sound
