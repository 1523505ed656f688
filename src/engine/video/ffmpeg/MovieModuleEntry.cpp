/*
 * Offers the decoder and the encoder as a constant table of two function pointers, returned by a
 * single exported function.
 */
#include "engine/video/ffmpeg/FFmpegMovieDecoder.h"
#include "engine/video/ffmpeg/FFmpegMovieEncoder.h"
#include "engine/video/private/MovieModule.h"

namespace Engine {
namespace {

std::unique_ptr<MovieDecoder> Open(MovieFile file) {
    return std::make_unique<FFmpegMovieDecoder>(std::move(file));
}

constexpr MovieModule MODULE{.open = &Open, .encode = &FFmpegEncodeMovie};

} // namespace
} // namespace Engine

// C linkage keeps the name unmangled, matching MOVIE_MODULE_ENTRY.
extern "C" __attribute__((visibility("default"))) const Engine::MovieModule* VelkMovieModule() {
    return &Engine::MODULE;
}
