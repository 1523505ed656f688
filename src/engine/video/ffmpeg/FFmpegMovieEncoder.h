#pragma once

#include "engine/video/MovieEncoder.h"

namespace Engine {

/// The movie module's encoder.
std::vector<uint8_t> FFmpegEncodeMovie(const MovieScript& script);

} // namespace Engine
