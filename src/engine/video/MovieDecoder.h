#pragma once

#include "engine/audio/Waveform.h"

#include <memory>
#include <string>

namespace Engine {

/// Where a movie comes from: the bytes when there are any, else the file of that name.
struct MovieFile {
    std::string Name;
    std::shared_ptr<const std::vector<uint8_t>> Bytes;
};

/// Reads the pictures and the sound of an MP4 or WebM movie. Every failure is an error that names the file.
/// It may be used from any one thread at a time.
class MovieDecoder {
public:
    /// The codecs live in a module of their own, loaded with the first movie: their libraries are many, and a run
    /// without movies needs none of them. Throws when the module cannot be loaded.
    static std::unique_ptr<MovieDecoder> Open(MovieFile file);

    MovieDecoder(const MovieDecoder&) = delete;
    virtual ~MovieDecoder() = default;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Bytes from one row of a picture to the next.
    int RowStride() const { return m_RowStride; }
    double FrameRate() const { return m_FrameRate; }
    int64_t FrameCount() const { return m_FrameCount; }

    /// The picture of a frame as RGBA rows from the top, valid until the next call. Going forward is cheapest.
    virtual std::span<const uint8_t> ReadFrame(int64_t frame) = 0;

    /// The whole first sound track, or none for a silent movie.
    virtual std::shared_ptr<const Waveform> ReadSound() const = 0;

protected:
    MovieDecoder() = default;

    int m_Width = 0;
    int m_Height = 0;
    int m_RowStride = 0;
    double m_FrameRate = 0;
    int64_t m_FrameCount = 0;
};

} // namespace Engine
