#pragma once

#include "engine/video/MovieDecoder.h"
#include "engine/video/MovieEncoder.h"

namespace Engine {

/// What the movie module, the one library that links the codecs, gives the engine.
struct MovieModule {
    std::unique_ptr<MovieDecoder> (*open)(MovieFile file);
    std::vector<uint8_t> (*encode)(const MovieScript& script);
};

/// The module's file, beside the engine's own library.
constexpr const char* MOVIE_MODULE_FILE = "libvelk-movies.so";
/// The module's one exported function, which returns its MovieModule.
constexpr const char* MOVIE_MODULE_ENTRY = "VelkMovieModule";

/// Loads the module at the first call. Throws when it cannot.
const MovieModule& LoadMovieModule();

} // namespace Engine
