#pragma once

#include "engine/audio/Waveform.h"

#include <functional>

namespace Engine {

/// A movie that is drawn by code.
struct MovieScript {
    /// The sides must be even.
    int Width = 0;
    int Height = 0;
    int FrameRate = 30;
    int FrameCount = 0;
    /// Fills one picture, as RGBA rows from the top.
    std::function<void(int frame, std::span<uint8_t> pixels)> Draw;
    /// Empty for a silent movie.
    Waveform Sound;
};

/// Makes an MP4 file, for sample content and tests. The same script always gives the same bytes.
std::vector<uint8_t> EncodeMovie(const MovieScript& script);

} // namespace Engine
