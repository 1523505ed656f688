/*
 * Measures the asset bundle loader against a test server: its speed beside plain libcurl, how its
 * queueing grows with the number of bundles, and the memory a large download takes. A host object
 * owns the served folder and starts the loader afresh, with an empty cache and a manifest made in
 * memory. Files are put into the folder first, then the loader is started, and only then does the
 * measuring begin.
 */
#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/PreDownloadContext.h"
#include "assets/manifest/CustomManifest.h"
#include "engine/content/BundleArchive.h"
#include "engine/core/format/Format.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/World.h"
#include "support/Figure.h"
#include "support/services/TestServer.h"

#include <curl/curl.h>
#include <fstream>
#include <unistd.h>

using namespace Velk;
using namespace Velk::AssetBundles;
namespace fs = std::filesystem;

namespace {

// How many transfers the plain curl loop keeps going at once.
constexpr int TRANSFERS = 5;
constexpr int BUNDLE_COUNT = 2000;
constexpr double MEGABYTE = 1024 * 1024;

// Runs frames until the future completes, with the callback after each of them; a future that is
// already complete runs neither. A failure is thrown, so that it cannot pass for a fast download.
void RunUntilSucceeded(const auto& future, const std::function<void()>& eachFrame = [] {}) {
    for (; !future->Completed(); eachFrame())
        World::RunFrame();
    if (!future->Succeeded())
        future->GetError().Rethrow();
}

/// A hundred to a folder.
std::vector<std::string> BundleNames(int count) {
    std::vector<std::string> names;
    // Number 250, for example, becomes group2/bundle250.
    for (int index = 0; index < count; ++index)
        names.push_back(Format("group{0}/bundle{1}", index / 100, index));
    return names;
}

/// A server whose asset host has only a manifest's bundle at first.
struct Host {
    Host() { Files::WriteAtomically(files / "manifest", BundleArchive::Pack("manifest", {{"empty.txt", {}}})); }
    ~Host() { fs::remove_all(root); }

    /// With an empty cache, and a manifest of those names.
    void StartLoader(const std::vector<std::string>& names) {
        server.RestartClient();
        std::vector<Manifest::BundleData> data;
        // The version is the number of entries so far, in eight digits: 00000000 for the first
        // name, 00000001 for the second. So no two bundles share one.
        for (const std::string& name : names)
            data.push_back({.Name = name, .Version = Format("{0:D8}", data.size()), .Size = 1});
        AssetBundleLoaderConfig config = AssetBundleLoaderConfig::CreateDefault(false);
        config.AssetBaseUrl = BaseUrl();
        // Captures a copy of the data, as the loader keeps the creator and must not depend on a
        // local of this function.
        config.ManifestCreator = [data](const std::string& version, const Ptr<Holder>&) {
            return Make<Manifest::CustomManifest>(version, data, std::vector<Manifest::BundleDataDependencies>());
        };
        AssetBundleLoader::Initialize(std::move(config));
        AssetBundleLoader::RemoveCache();
        AssetBundleLoader::SetManifestVersion("manifest", 0);
        RunUntilSucceeded(AssetBundleLoader::LoadManifest());
    }

    std::string BaseUrl() { return server->BaseUrl() + "/assets/"; }

    // The order of these members matters: the folder of files is built from the root, and the
    // server is started with it. The process id keeps runs at the same time apart.
    const fs::path root = fs::temp_directory_path() / Format("velk-bench-host-{0}", getpid());
    const fs::path files = root / "assets";
    Testing::TestServer server{{.assetRoot = root}};
};

// The baseline: the same files over libcurl's multi interface, without the loader. The map holds
// the running transfers with the file each one writes to, and the loop ends when every name has
// been started and the map is empty.
void DownloadWithCurlAlone(const std::string& baseUrl, const std::vector<std::string>& names) {
    const std::string trustedRoot = Settings::Section("http").At("trustedRoots").At(0).AsString();
    const fs::path folder = Directories::Temporary();
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    std::map<CURL*, std::FILE*> running;
    for (std::size_t next = 0; next < names.size() || !running.empty();) {
        for (; next < names.size() && running.size() < TRANSFERS; ++next) {
            CURL* transfer = curl_easy_init();
            running[transfer] = std::fopen((folder / std::to_string(next)).c_str(), "wb");
            curl_easy_setopt(transfer, CURLOPT_URL, (baseUrl + names[next]).c_str());
            // The star turns proxies off for every host, so the requests go straight to the test
            // server.
            curl_easy_setopt(transfer, CURLOPT_NOPROXY, "*");
            // Without this, an error page such as a 404 would count as a finished download.
            curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(transfer, CURLOPT_CAINFO, trustedRoot.c_str());
            curl_easy_setopt(transfer, CURLOPT_WRITEDATA, running[transfer]);
            curl_multi_add_handle(multi.get(), transfer);
        }
        int count = 0;
        // Sleeps until a transfer has something to do, for a second at most, so that the loop does
        // not spin.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            if (message->data.result != CURLE_OK)
                throw IoException(curl_easy_strerror(message->data.result));
            // Taking the entry out of the map makes room for the next name. The handle is read
            // from the entry from here on, because the message is no longer valid once the handle
            // is removed. The file is closed last, when no transfer can write to it any more.
            const auto finished = running.extract(message->easy_handle);
            curl_multi_remove_handle(multi.get(), finished.key());
            curl_easy_cleanup(finished.key());
            std::fclose(finished.mapped());
        }
    }
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The second number in statm is the resident pages; the first is read only to get past it.
    // With pages of 4,096 bytes, 25,600 of them make 100 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / MEGABYTE;
}

} // namespace

VELK_BENCHMARK(ManySmallBundles) {
    Host host;
    const std::vector<std::string> names = BundleNames(BUNDLE_COUNT);
    for (const std::string& name : names)
        Files::WriteAtomically(host.files / name, std::string(4096, 'x'));
    host.StartLoader(names);
    // Timed once, as a second run would find the bundles in the cache.
    const double ours =
        Bench::TimeOnce([&] { RunUntilSucceeded(AssetBundleLoader::PreDownload(names, Priority::Normal)); });
    const double bare = Bench::TimeOnce([&] { DownloadWithCurlAlone(host.BaseUrl(), names); });
    Bench::ReportRatio("download 2,000 small bundles", ours, bare, 2);
}

VELK_BENCHMARK(QueueingScales) {
    Host host;
    // The best of a few runs, each with a fresh loader, as one run of 2,000 takes only milliseconds.
    constexpr int RUNS = 3;
    const auto queueAndSize = [&](int count) {
        const std::vector<std::string> names = BundleNames(count);
        double best = INFINITY;
        for (int run = 0; run < RUNS; ++run) {
            host.StartLoader(names);
            best = std::min(best, Bench::TimeOnce([&] {
                                Bench::DoNotOptimize(AssetBundleLoader::GetPreDownloadSize(names));
                                // The future is not awaited, so the time covers sizing and
                                // queueing but not the transfers. The next run starts with a
                                // restarted client and an empty cache.
                                AssetBundleLoader::PreDownload(names, Priority::Normal);
                            }));
        }
        return best;
    };
    const double few = queueAndSize(BUNDLE_COUNT);
    // Ten times the bundles should take about ten times as long. Work that grew with the square of
    // the count would come near 100, far beyond 15.
    Bench::ReportRatio("queue and size 20,000 bundles against 2,000", queueAndSize(10 * BUNDLE_COUNT), few, 15);
}

VELK_BENCHMARK(LargeDownload) {
    Host host;
    Files::WriteAtomically(host.files / "large", "");
    // Extends the empty file to 524,288,000 bytes without ever holding its content in memory,
    // which would spoil the measurement.
    fs::resize_file(host.files / "large", static_cast<std::uintmax_t>(500 * MEGABYTE));
    host.StartLoader({"large"});
    // Read after the loader has started, so that its own setup is not counted. The peak begins at
    // the same value and is raised after each frame, so the difference cannot be negative.
    const double before = ResidentMegabytes();
    double peak = before;
    RunUntilSucceeded(AssetBundleLoader::PreDownload({"large"}, Priority::Normal),
                      [&] { peak = std::max(peak, ResidentMegabytes()); });
    Bench::Report("memory added by a 500 MB download, the server's included", peak - before, 20, "MB");
}
