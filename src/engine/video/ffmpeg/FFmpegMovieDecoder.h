/*
 * A decoder that owns its movie file, its picture track and one pixel buffer.
 */
#pragma once

#include "engine/video/MovieDecoder.h"

namespace Engine {

/// The movie module's decoder.
class FFmpegMovieDecoder final : public MovieDecoder {
public:
    explicit FFmpegMovieDecoder(MovieFile file);
    // Defined out of line because Track is incomplete here, and unique_ptr needs the whole type to
    // delete it.
    ~FFmpegMovieDecoder() override;

    std::span<const uint8_t> ReadFrame(int64_t frame) override;
    std::shared_ptr<const Waveform> ReadSound() const override;

private:
    class Track;

    void DecodeUpTo(int64_t frame);

    MovieFile m_File;
    std::unique_ptr<Track> m_Pictures;
    std::vector<uint8_t> m_Pixels;
    int64_t m_DecodedFrame = -1;
};

} // namespace Engine
