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
    explicit MovieDecoder(MovieFile file);
    ~MovieDecoder();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Bytes from one row of a picture to the next.
    int RowStride() const { return m_RowStride; }
    double FrameRate() const { return m_FrameRate; }
    int64_t FrameCount() const { return m_FrameCount; }

    /// The picture of a frame as RGBA rows from the top, valid until the next call. Going forward is cheapest.
    std::span<const uint8_t> ReadFrame(int64_t frame);

    /// The whole first sound track, or none for a silent movie.
    std::shared_ptr<const Waveform> ReadSound() const;

private:
    class Track;

    void DecodeUpTo(int64_t frame);

    MovieFile m_File;
    std::unique_ptr<Track> m_Pictures;
    std::vector<uint8_t> m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
    int m_RowStride = 0;
    double m_FrameRate = 0;
    int64_t m_FrameCount = 0;
    int64_t m_DecodedFrame = -1;
};

} // namespace Engine
