/*
 * Fetches a raw file over HTTP into the cache directory and hands its local path to a future.
 * Preload first waits for a transfer bound for the same path, then downloads just when the file is
 * absent. Download writes to a temporary name, lets Follow watch for progress or silence, and
 * renames the file after a successful response. m_Transfers is the shared record that holds back a
 * second request and lets Dispose stop running transfers.
 */
#include "assets/raw/RawAssetDownloader.h"

#include "assets/download/DownloadExceptions.h"
#include "assets/download/HttpDownloads.h"
#include "assets/resources/ResourceShell.h"
#include "engine/core/Clock.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "net/session/NetworkSettings.h"
#include "net/store/LanguageUtility.h"

namespace Velk {

namespace fs = std::filesystem;
using namespace FileDownload;

namespace {

constexpr int CONCURRENCY = 2;
constexpr int PERCENT = 100;

/// Until the transfer is done, or has been silent for too long.
Routine Follow(Ptr<HttpTransfer> transfer, bool isShowProgress) {
    const Ptr<ResourceShell> shell = ResourceShell::Current();
    if (isShowProgress)
        shell->ShowDownloading();
    int64_t lastBytes = 0;
    double lastHeardAt = Clock::UnscaledTime();
    while (!transfer->IsDone()) {
        // lastBytes takes the new count even if it is lower, so a count that falls back and climbs
        // again still resets the clock. From 100 to 150 is news; 150 to 150 is silence.
        if (const int64_t bytes = transfer->DownloadedBytes(); std::exchange(lastBytes, bytes) < bytes)
            lastHeardAt = Clock::UnscaledTime();
        // Leaving while the transfer is not done is how Download learns of the timeout.
        if (Clock::UnscaledTime() - lastHeardAt > RawAssetDownloader::TIMEOUT_SECONDS)
            break;
        if (isShowProgress)
            shell->ShowProgress(static_cast<int>(transfer->Progress() * PERCENT), PERCENT);
        co_await NextFrame();
    }
    if (isShowProgress)
        shell->HideDownloading();
}

} // namespace

fs::path RawAssetDownloader::CacheDirectory() {
    return Directories::Temporary() / DownloadFileSettings::CachePathSuffix;
}

fs::path RawAssetDownloader::GetFileOutputPath(const std::string& fileName) {
    const fs::path name = fileName;
    std::string base = name.stem().string();
    // The suffix goes on before hashing, so the digest differs by language: in English movie.mp4
    // becomes the digest of movie_en plus .mp4, while endroll.mp4 hashes plain endroll.
    if (LanguageUtility::GetLanguage() == Language::English && base != EXCLUSION_LOCALIZE_ASSET_NAME)
        base += "_en";
    return CacheDirectory() / (ComputeMD5Hash(base) + name.extension().string());
}

bool RawAssetDownloader::IsExistFile(const std::string& fileName) {
    return Files::Exists(GetFileOutputPath(fileName));
}

std::string RawAssetDownloader::ComputeMD5Hash(const std::string& filename) {
    return ToHex(Md5(AsBytes(filename)));
}

std::vector<std::string> RawAssetDownloader::WithoutExtensions(std::vector<std::string> fileNames) {
    for (std::string& name : fileNames)
        name = fs::path(name).stem().string();
    return fileNames;
}

Routine RawAssetDownloader::Preload(std::string filename, bool isShowProgress, Ptr<IFuture<std::string>> future) {
    const fs::path outputPath = GetFileOutputPath(filename);
    co_await WaitWhile([&] { return m_Transfers.contains(outputPath); });
    Error error;
    try {
        // A request that waited finds the file here if the other transfer succeeded, and downloads
        // it itself if not.
        if (!Files::Exists(outputPath))
            co_await Download(outputPath, isShowProgress);
    } catch (const std::exception&) {
        error = Error::Current();
    }
    error ? future->Fail(error) : future->Success(outputPath.string());
}

Routine RawAssetDownloader::Download(fs::path outputPath, bool isShowProgress) {
    // Preload takes a file under the final name as complete, so unfinished bytes must not bear it.
    const fs::path temporary = outputPath.string() + "__tmp";
    const std::string url = NetworkSettings::GetHosts().GetRawAssetBaseUrl() + "/" + outputPath.filename().string();
    fs::create_directories(outputPath.parent_path());
    const Ptr<HttpTransfer> transfer = m_Transfers[outputPath] = CreateWebRequest(url, temporary);
    co_await Follow(transfer, isShowProgress);
    // Erased before the throws below, since an entry left behind would keep later requests for
    // this path waiting in Preload.
    m_Transfers.erase(outputPath);
    if (!transfer->IsDone()) {
        transfer->Abort();
        throw DownloadTimeOutException();
    }
    if (!transfer->Response().IsSuccess())
        throw Exception(transfer->Response().error);
    fs::rename(temporary, outputPath);
}

Ptr<HttpTransfer> RawAssetDownloader::CreateWebRequest(const std::string& url, const fs::path& outputPath) {
    if (!m_Downloader) {
        FileDownloaderConfig config = FileDownloaderConfig::CreateDefault(false);
        config.Timeout = TIMEOUT_SECONDS;
        config.Concurrency = CONCURRENCY;
        m_Downloader = Make<FileDownloader>(std::move(config));
    }
    return WebRequestHelper::SendRequest(*m_Downloader, url, outputPath);
}

void RawAssetDownloader::Dispose() {
    // The map is emptied before the aborts, so nothing they set off can change the map being
    // walked.
    for (const auto& [path, transfer] : std::exchange(m_Transfers, {}))
        transfer->Abort();
    if (m_Downloader)
        std::exchange(m_Downloader, nullptr)->Abort();
}

} // namespace Velk
