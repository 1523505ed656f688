/*
 * Keeps a directory of downloaded files and answers whether a given version of one is already
 * there. Names and versions are checked for characters that could lead out of the directory before
 * a path is built, and the caching strategy then decides the file name and what counts as present.
 * Confirmed files are remembered in two sets under one mutex, so a deletion must also forget them.
 */
#include "assets/download/DownloadCache.h"

#include "engine/core/storage/Files.h"
#include <fstream>
#include <thread>

namespace Nivora::FileDownload {

namespace fs = std::filesystem;

namespace {

constexpr int LISTING_ATTEMPTS = 5;
constexpr std::chrono::milliseconds LISTING_PAUSE{500};

bool Matches(std::string_view fileName, std::string_view pattern) {
    // With the pattern "a.b*" the name "a.b1" matches, since only "a.b" is compared; without a
    // final star the whole name must be equal.
    return pattern.ends_with('*') ? fileName.starts_with(pattern.substr(0, pattern.size() - 1)) : fileName == pattern;
}

std::vector<fs::path> ListMatching(const fs::path& dir, std::string_view pattern) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        // A view into the path held by `entry`, valid only within this turn of the loop.
        const std::string_view path = entry.path().native();
        if (Matches(path.substr(path.rfind('/') + 1), pattern) && !entry.is_directory())
            files.push_back(entry.path());
    }
    return files;
}

} // namespace

// The strategy is given this cache's directory, so two caches must not share one strategy object:
// the later one would redirect the earlier.
DownloadCache::DownloadCache(fs::path directory, Ptr<CachingStrategy> caching)
    : m_CacheDirectoryPath(std::move(directory)), m_Caching(std::move(caching)) {
    m_Caching->SetDirectory(m_CacheDirectoryPath);
    InitCacheDirectory();
}

// A version becomes part of a file name, so separators and ".." are refused. "1.2" fails for
// having three characters, "1..2" for its two dots.
bool DownloadCache::IsValidName(const std::string& relativeFilePath, const std::string& version) {
    const auto isSeparator = [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; };
    return Files::IsSafeRelativePath(relativeFilePath) && version.size() >= MIN_VERSION_LENGTH &&
           std::ranges::none_of(version, isSeparator) && version.find("..") == std::string::npos;
}

void DownloadCache::RemoveDirectory(const fs::path& directoryPath) {
    // One by one, since remove_all gives up at the first file that it cannot delete.
    std::error_code ignored;
    for (fs::directory_iterator entry(directoryPath, ignored), end; entry != end; entry.increment(ignored)) {
        // `is_directory` follows links. Without the second test a link to a directory would be
        // entered, and files outside the cache deleted; as it is, only the link goes.
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            RemoveDirectory(entry->path());
        else
            fs::remove(entry->path(), ignored);
    }
    // Removes the directory only if it is empty by now. If the path names a plain file, the loop
    // above does nothing and this deletes the file.
    fs::remove(directoryPath, ignored);
}

std::vector<fs::path> DownloadCache::GetFiles(const fs::path& dir, std::string_view pattern) {
    for (int attempt = 1;; ++attempt) {
        try {
            // A failure midway discards the partial list, so a later attempt cannot return a file
            // twice.
            return ListMatching(dir, pattern);
        } catch (const fs::filesystem_error&) {
            std::this_thread::sleep_for(LISTING_PAUSE);
            if (attempt == LISTING_ATTEMPTS)
                throw;
        }
    }
}

fs::path DownloadCache::GetFullFilePath(const std::string& relativeFilePath) const {
    if (!Files::IsSafeRelativePath(relativeFilePath))
        throw ArgumentException("Not a path inside the cache: " + relativeFilePath);
    return m_CacheDirectoryPath / relativeFilePath;
}

fs::path DownloadCache::GetFullFilePathWithVersion(const std::string& relativeFilePath,
                                                   const std::string& version) const {
    // The version is appended before the check, so it is checked along with the path: "a/b" and
    // "1234" give "a/b.1234".
    return GetFullFilePath(relativeFilePath + "." + version);
}

void DownloadCache::DeleteCacheFile(const std::string& relativeFilePath) {
    const fs::path directory = GetFullFilePath(relativeFilePath).parent_path();
    // Listing a missing directory would fail each time and cost five pauses of 500 ms.
    if (!fs::is_directory(directory))
        return;
    for (const fs::path& file : GetFiles(directory, m_Caching->GetFileNamePattern(relativeFilePath))) {
        // A pattern with a star can also match files of other names, so the strategy has the last
        // word.
        if (!m_Caching->CheckFileName(relativeFilePath, file.filename().string()))
            continue;
        // Deleting and forgetting share one lock, so that `CheckCacheFileVersion` cannot confirm
        // the file between the two.
        const std::scoped_lock lock(m_Mutex);
        fs::remove(file);
        m_CheckedFileVersion.erase(file.string());
        // A file's path does not tell which pair led to it, so all pairs are dropped. They are
        // confirmed again when next asked for.
        m_CheckedNameVersion.clear();
    }
}

bool DownloadCache::CheckCacheFileVersion(const std::string& relativeFilePath, const std::string& version) {
    // Where the version is in the header, the same path may have been confirmed for another one. Elsewhere the name
    // and version give the path, and a pair confirmed before is answered without building the path again: every
    // load of a bundle asks.
    const bool isPathEnough = m_Caching->HeaderSize() == 0;
    const std::string pair = relativeFilePath + '\0' + version;
    if (isPathEnough) {
        const std::scoped_lock lock(m_Mutex);
        if (m_CheckedNameVersion.contains(pair))
            return true;
    }
    if (!IsValidName(relativeFilePath, version))
        return false;
    const fs::path fullPath = m_Caching->GetFullPath(relativeFilePath, version);
    const std::scoped_lock lock(m_Mutex);
    if (!isPathEnough || !m_CheckedFileVersion.contains(fullPath.native())) {
        // Absence is not remembered, so a file that is downloaded later is found by the next call.
        if (!m_Caching->CheckExists(fullPath, version))
            return false;
        m_CheckedFileVersion.insert(fullPath.string());
    }
    if (isPathEnough)
        m_CheckedNameVersion.insert(pair);
    return true;
}

void DownloadCache::RemoveCache(const std::string& relativePath) {
    RemoveDirectory(GetFullFilePath(relativePath));
    // Forgetting comes after the removal, so that a file confirmed while the removal was running
    // is forgotten too.
    ForgetCheckedFiles();
}

void DownloadCache::RemoveCache() {
    RemoveAllCache();
    InitCacheDirectory();
}

void DownloadCache::RemoveAllCache() {
    RemoveDirectory(m_CacheDirectoryPath);
    ForgetCheckedFiles();
}

void DownloadCache::InitCacheDirectory() const {
    std::error_code reportedByEachDownload;
    fs::create_directories(m_CacheDirectoryPath, reportedByEachDownload);
    TryCreateNoMedia();
}

void DownloadCache::TryCreateNoMedia() const {
    // On Android this marker keeps the media scanner out of the directory. Append mode leaves an
    // existing marker as it is, and a failure to open it does not throw.
    const std::ofstream marker(m_CacheDirectoryPath / ".nomedia", std::ios::app);
}

void DownloadCache::ForgetCheckedFiles() {
    const std::scoped_lock lock(m_Mutex);
    m_CheckedFileVersion.clear();
    m_CheckedNameVersion.clear();
}

} // namespace Nivora::FileDownload
