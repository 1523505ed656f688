/*
 * Loads the codec module on first use and passes the opening and encoding of movies on to the
 * functions in its table. The module is looked for beside the binary that contains this code,
 * whatever the working directory is.
 */
#include "engine/video/private/MovieModule.h"

#include "engine/core/Error.h"

#include <dlfcn.h>
#include <filesystem>
#include <mutex>

namespace Engine {
namespace {

std::filesystem::path EngineLibraryFolder() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<const void*>(&LoadMovieModule), &library) == 0 || !library.dli_fname)
        throw NotSupportedException("Movies cannot be played: the engine's library cannot be found");
    return std::filesystem::path(library.dli_fname).parent_path();
}

const MovieModule& Load() {
    const std::filesystem::path path = EngineLibraryFolder() / MOVIE_MODULE_FILE;
    // Never unloaded: decoders that it made may outlive every caller's interest in it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // RTLD_NOW resolves the symbols at once, so a missing library or symbol shows up here and not
    // in the middle of a movie.
    if (!module)
        throw NotSupportedException(std::string("Movies cannot be played: ") + dlerror());
    const auto entry = reinterpret_cast<const MovieModule* (*)()>(dlsym(module, MOVIE_MODULE_ENTRY));
    if (!entry)
        throw NotSupportedException(path.string() + " is no movie module");
    return *entry();
}

} // namespace

const MovieModule& LoadMovieModule() {
    // Decoders open on worker threads.
    static std::mutex loading;
    // Stays null when Load throws, so the next call tries again.
    static const MovieModule* loaded = nullptr;
    const std::scoped_lock lock(loading);
    if (!loaded)
        loaded = &Load();
    return *loaded;
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(MovieFile file) {
    return LoadMovieModule().open(std::move(file));
}

std::vector<uint8_t> EncodeMovie(const MovieScript& script) {
    return LoadMovieModule().encode(script);
}

} // namespace Engine
