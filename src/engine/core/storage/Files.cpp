/*
 * Reads, writes and lists whole files, with Fail raising the IoExceptions. A write goes to a
 * temporary file beside the target, is synced, and only then renamed over it, so a reader finds
 * the old contents or the new ones. For tests, a pretended full disk with its own mutex is counted
 * down in HasSpaceToWrite, which WriteAtomically asks before it writes any bytes.
 */
#include "engine/core/storage/Files.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/strings/Strings.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// The default reads errno at the call, before building the message can change it.
[[noreturn]] void Fail(const char* action, const fs::path& path, int error = errno) {
    throw IoException(std::string("Cannot ") + action + " " + path.string() + ": " +
                      std::generic_category().message(error));
}

/// A disk that a test has filled: the writes into its folder that may still succeed; none for a free disk.
std::mutex fullDiskGuard;
std::optional<std::size_t> writesBeforeFullDisk;
fs::path fullDiskFolder;
const ProcessReset reset([] { FreeDisk(); }, ResetPhase::Services);

bool IsInside(const fs::path& file, const fs::path& folder) {
    // Compared by name, without following links; the folder must already be absolute and normal,
    // as FillDiskFromWrite stores it. Against /a, the file /a/b gives "b" and is inside, while /c
    // gives "../c" and is not.
    const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

bool WriteAndSync(int descriptor, ByteView contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part: of 10 bytes with 6 written, 4 go round again. An interrupted
        // call returns -1, which counts as 0 and is retried.
        contents = contents.subspan(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return fsync(descriptor) == 0;
}

/// Makes a rename last, where the file system can.
void SyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Bytes ReadBytes(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        Fail("open", path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        Fail("read", path, error.value());

    Bytes bytes(size);
    // Cut to what was read, in case the file has shrunk since its size was taken.
    if (size > 0)
        bytes.resize(std::fread(bytes.data(), 1, size, file.get()));
    if (std::ferror(file.get()))
        Fail("read", path);
    return bytes;
}

std::string ReadText(const fs::path& path) {
    return std::string(AsText(ReadBytes(path)));
}

void WriteAtomically(const fs::path& path, ByteView contents) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code folderError;
    if (fs::create_directories(folder, folderError); folderError)
        Fail("create", folder, folderError.value());

    // Beside the target, because rename cannot cross file systems. mkostemp creates it for its
    // owner alone, and the rename keeps that.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        Fail("create", path);
    const bool hasSpace = HasSpaceToWrite(path);
    const bool isWritten =
        hasSpace && WriteAndSync(descriptor, contents) && std::rename(temporary.c_str(), path.c_str()) == 0;
    // Taken before close and unlink, which may change errno. A pretended full disk sets no errno,
    // so its code is supplied here.
    const int error = hasSpace ? errno : ENOSPC;
    close(descriptor);
    if (!isWritten) {
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
    SyncFolder(folder);
}

void WriteAtomically(const fs::path& path, std::string_view contents) {
    WriteAtomically(path, AsBytes(contents));
}

std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::string> paths;
    try {
        if (!fs::is_directory(folder))
            return paths;
        // Joining an empty name adds a slash only where one is missing, so "a" and "a/" both cut 2
        // characters from "a/b.txt".
        const std::size_t prefixLength = (folder / "").native().size();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                paths.push_back(entry.path().native().substr(prefixLength));
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", folder, error.code().value());
    }
    std::ranges::sort(paths);
    return paths;
}

void FillDiskFromWrite(std::size_t nth, const fs::path& folder) {
    const std::scoped_lock lock(fullDiskGuard);
    // Holds the writes that still pass: nth 3 leaves 2, and the third fails. 0 acts as 1.
    writesBeforeFullDisk = nth > 0 ? nth - 1 : 0;
    fullDiskFolder = fs::absolute(folder).lexically_normal();
}

void FreeDisk() {
    const std::scoped_lock lock(fullDiskGuard);
    writesBeforeFullDisk.reset();
}

bool SaysNoSpace(std::string_view failure) {
    // Matches because Fail ends its text with this same message for the error.
    return failure.find(std::generic_category().message(ENOSPC)) != std::string_view::npos;
}

bool HasSpaceToWrite(const fs::path& file) {
    const std::scoped_lock lock(fullDiskGuard);
    if (!writesBeforeFullDisk || !IsInside(file, fullDiskFolder))
        return true;
    if (*writesBeforeFullDisk == 0)
        return false;
    --*writesBeforeFullDisk;
    return true;
}

bool IsSafeRelativePath(std::string_view path) {
    const auto isUnsafe = [](const std::string& step) { return step.empty() || step == "." || step == ".."; };
    // A null character would end the path early in calls that take c_str(), naming another file
    // than the one checked.
    return path.find('\\') == path.npos && path.find('\0') == path.npos &&
           std::ranges::none_of(Strings::Split(path, '/'), isUnsafe);
}

} // namespace Engine::Files
