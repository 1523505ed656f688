#pragma once

#include "engine/http/HttpMessages.h"

namespace Nivora::FileDownload {

class CachingStrategy;
class DownloadMethod;

struct DownloadFileSettings {
    static constexpr std::string_view CachePathSuffix = "cache";
};

struct FileDownloaderConfig {
    /// Rooted in the temporary directory if `useCacheDir`, else in the data directory.
    static FileDownloaderConfig CreateDefault(bool useCacheDir);

    Func<Ptr<CachingStrategy>()> Caching;
    /// Makes one method for each request.
    Func<Ptr<DownloadMethod>()> Method;
    std::string Directory = "caches";
    std::filesystem::path RootDirectory;
    int Concurrency = 5;
    /// How often a transfer restarts after a retryable error.
    int AutoRetry = 0;
    /// In seconds.
    float Timeout = 30;
    bool UseCacheDir = false;
    /// Checks on top of the standard verification.
    std::shared_ptr<const ICertificateVerifier> CertificateHandler;
};

} // namespace Nivora::FileDownload
