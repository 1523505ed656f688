#pragma once

#include "assets/download/CachingStrategy.h"
#include <mutex>

namespace Nivora::FileDownload {

/// A downloader's directory on disk. Paths and versions come from the server, so nothing here reaches outside the
/// directory, whatever they are. Any thread may call.
class DownloadCache final : public Object {
public:
    static constexpr std::size_t MIN_VERSION_LENGTH = 4;

    DownloadCache(std::filesystem::path directory, Ptr<CachingStrategy> caching);

    /// Whether the pair may name a file of the cache.
    static bool IsValidName(const std::string& relativeFilePath, const std::string& version);
    /// Deletes what can be deleted, and never fails.
    static void RemoveDirectory(const std::filesystem::path& directoryPath);
    /// The files directly in `dir` that match. A failed listing is tried again after a sleep, five times in all.
    static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& dir, std::string_view pattern);

    const CachingStrategy& Caching() const { return *m_Caching; }

    // These throw ArgumentException for a path that would leave the directory.
    std::filesystem::path GetFullFilePath(const std::string& relativeFilePath) const;
    std::filesystem::path GetFullFilePathWithVersion(const std::string& relativeFilePath,
                                                     const std::string& version) const;
    /// Every version of the file, and what unfinished downloads of it left behind.
    void DeleteCacheFile(const std::string& relativeFilePath);
    void RemoveCache(const std::string& relativePath);

    bool CheckCacheFileVersion(const std::string& relativeFilePath, const std::string& version);
    /// Empties the directory.
    void RemoveCache();
    /// Removes the directory itself, too.
    void RemoveAllCache();

private:
    void InitCacheDirectory() const;
    void TryCreateNoMedia() const;
    void ForgetCheckedFiles();

    const std::filesystem::path m_CacheDirectoryPath;
    const Ptr<CachingStrategy> m_Caching;
    std::mutex m_Mutex;
    std::unordered_set<std::string> m_CheckedFileVersion;
    /// The confirmed pairs of name and version, joined by a zero character, which neither may hold.
    std::unordered_set<std::string> m_CheckedNameVersion;
};

} // namespace Nivora::FileDownload
