/*
 * Decides where the game's folders lie and makes those it writes to. Data and Temporary both go
 * through Prepare, which under one mutex picks the chosen root, a scratch root made on first need,
 * or the XDG directories. A reset of the process deletes the scratch root and forgets the chosen
 * one. Content depends on none of this state and takes no lock.
 */
#include "engine/core/storage/Directories.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"

#include <cstdlib>
#include <mutex>

namespace Engine::Directories {
namespace {

namespace fs = std::filesystem;

std::mutex mutex;
fs::path chosenRoot;
fs::path scratchRoot;
// Outlives a reset, so the next use after one makes another scratch folder.
bool usesScratchRoots = false;

const ProcessReset reset(
    [] {
        const std::scoped_lock lock(mutex);
        std::error_code ignored;
        if (!scratchRoot.empty())
            fs::remove_all(scratchRoot, ignored);
        scratchRoot.clear();
        chosenRoot.clear();
    },
    ResetPhase::Services);

fs::path MakeScratchRoot() {
    std::string path = fs::temp_directory_path() / "velk-XXXXXX";
    // mkdtemp writes the name it made over the X's in place.
    if (!mkdtemp(path.data()))
        throw IoException("Cannot create " + path);
    return path;
}

fs::path XdgDirectory(const char* variable, const char* defaultUnderHome) {
    // A relative value is passed over, as if the variable were not set.
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute())
        return value;
    const char* home = std::getenv("HOME");
    if (!home)
        throw IoException("HOME is not set: say where the game's files go with --data-dir");
    return fs::path(home) / defaultUnderHome;
}

fs::path Prepare(const char* nameUnderRoot, const char* xdgVariable, const char* defaultUnderHome) {
    const std::scoped_lock lock(mutex);
    // Both are set, so that SetRoot can later replace the chosen root while the reset still finds
    // the scratch folder to delete.
    if (usesScratchRoots && chosenRoot.empty())
        chosenRoot = scratchRoot = MakeScratchRoot();
    const fs::path path =
        chosenRoot.empty() ? XdgDirectory(xdgVariable, defaultUnderHome) / "velk" : chosenRoot / nameUnderRoot;
    // Whoever writes there reports the failure, and knows what it means to the player.
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return path;
}

} // namespace

fs::path Data() {
    return Prepare("data", "XDG_DATA_HOME", ".local/share");
}

fs::path Temporary() {
    return Prepare("temporary", "XDG_CACHE_HOME", ".cache");
}

fs::path Content() {
    // A program at /opt/velk/bin/game finds /opt/velk/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void SetRoot(const fs::path& root) {
    const std::scoped_lock lock(mutex);
    chosenRoot = fs::absolute(root);
}

void UseScratchRoots() {
    const std::scoped_lock lock(mutex);
    usesScratchRoots = true;
}

} // namespace Engine::Directories
