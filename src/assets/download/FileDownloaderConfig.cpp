/*
 * Builds the standard downloader settings, leaving the directory name, concurrency, retries and
 * time-out at the struct's defaults.
 */
#include "assets/download/FileDownloaderConfig.h"

#include "assets/download/CachingStrategy.h"
#include "assets/download/DownloadMethod.h"
#include "engine/core/storage/Directories.h"

namespace Nivora::FileDownload {

FileDownloaderConfig FileDownloaderConfig::CreateDefault(bool useCacheDir) {
    FileDownloaderConfig config;
    config.Caching = [] { return CachingStrategy::EmbeddedVersionToName(); };
    config.Method = [] { return DownloadMethod::WebRequestCacheFileDownload(); };
    // With `useCacheDir` false this is the data directory plus "cache". The flag itself is kept in
    // the config as well.
    config.RootDirectory =
        (useCacheDir ? Directories::Temporary() : Directories::Data()) / DownloadFileSettings::CachePathSuffix;
    config.UseCacheDir = useCacheDir;
    return config;
}

} // namespace Nivora::FileDownload
