#pragma once

#include "engine/core/Object.h"
#include "presentation/sound/library/riff/RiffBytes.h"

namespace Nivora::Sound {

/// One chunk of a RIFF file. A copy of a sub-chunk shares nothing with the original.
class IRIFFChunk : public Object {
public:
    IRIFFChunk() = default;
    IRIFFChunk(const IRIFFChunk&) : Object() {}

    virtual std::string ID() const = 0;
    /// The bytes that `Write` puts after the id and the size.
    virtual int32_t Size() const = 0;
    /// Takes the chunk's data. Damaged data is logged, and the chunk keeps what it could read.
    virtual void Read(std::span<const uint8_t> data) = 0;
    /// Writes the whole chunk, id and size included.
    virtual void Write(RiffWriter& writer) const = 0;

protected:
    /// Runs `read` over the data and logs a failure after the given text.
    static void ReadOrLog(std::span<const uint8_t> data, std::string_view failureText,
                          const std::function<void(RiffReader&)>& read);
};

/// The outer chunk of a WAV file.
class RiffChunk : public IRIFFChunk {
public:
    static constexpr std::string_view Id = "RIFF";
    static constexpr std::string_view waveHeadId = "WAVE";
    static constexpr int WAVE_HEAD_SIZE = 4;
    static constexpr int CHUNK_HEAD_SIZE = 8;

    std::string ID() const override { return std::string(Id); }
    int32_t Size() const override;
    void Read(std::span<const uint8_t> data) override;
    void Write(RiffWriter& writer) const override;
    void WriteHead(RiffWriter& writer) const;

    const std::vector<Ptr<IRIFFChunk>>& RiffChunks() const { return m_Chunks; }
    void OverwriteChunks(std::vector<Ptr<IRIFFChunk>> chunks) { m_Chunks = std::move(chunks); }

private:
    std::vector<Ptr<IRIFFChunk>> m_Chunks;
};

/// A chunk of a kind that we do not know. It is left out when the file is written.
class DummyChunk : public IRIFFChunk {
public:
    explicit DummyChunk(std::string id) : m_Id(std::move(id)) {}

    std::string ID() const override { return m_Id; }
    int32_t Size() const override { return 0; }
    void Read(std::span<const uint8_t> data) override { Data.assign(data.begin(), data.end()); }
    void Write(RiffWriter&) const override {}

    std::vector<uint8_t> Data;

private:
    std::string m_Id;
};

namespace RiffFileReader {

/// Reads the chunk at the reader's position. Throws when the chunk is longer than what is left.
Ptr<IRIFFChunk> Read(RiffReader& reader);

} // namespace RiffFileReader

} // namespace Nivora::Sound
