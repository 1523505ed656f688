/*
 * Measures the HTTP client against libcurl alone, and the loading of large master data, each
 * against a test server that the benchmark starts. The first benchmark sends the same number of
 * GET requests one after another through NetworkManager and through a bare curl handle, and
 * reports the two times as a ratio. The second writes enlarged content to a temporary directory,
 * asks the server which kinds it has and loads them twice through one loader, noting the total
 * time and the longest frame. Both drive the client by calling World::RunFrame until a future
 * completes.
 */
#include "engine/core/format/Format.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/World.h"
#include "net/endpoints/BootApis.h"
#include "net/masterdata/FixedDataLoader.h"
#include "net/session/NetworkManager.h"
#include "support/Figure.h"
#include "support/services/TestServer.h"

#include <curl/curl.h>

using namespace Velk;

namespace {

constexpr int REQUEST_COUNT = 1000;
constexpr double MILLISECONDS = 1000;

/// Runs frames, unpaced, until the future is complete. Returns the seconds that the longest one took.
double RunUntilSucceeded(const auto& future) {
    double longestFrame = 0;
    while (!future->Completed()) {
        // Each frame is timed alone, so one long stall shows even when the total is short. A
        // future that is already complete gives 0.
        longestFrame = std::max(longestFrame, Bench::TimeOnce([] { World::RunFrame(); }));
    }
    // A failure is rethrown, so that a load that broke off early is not reported as a fast one.
    if (!future->Succeeded()) {
        future->GetError().Rethrow();
    }
    return longestFrame;
}

// One easy handle serves all the requests, which lets libcurl keep its connection open between
// them.
void RequestWithCurlAlone(const std::string& url) {
    const std::string root = Settings::Section("http").At("trustedRoots").At(0).AsString();
    // The declared type turns the lambda into the plain function pointer that the variadic
    // curl_easy_setopt needs. Returning the full byte count tells curl that the data was taken;
    // any other count would abort the transfer.
    const curl_write_callback discard = [](char*, std::size_t, std::size_t size, void*) { return size; };
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    // The same headers as the client's, so that the server has the same work.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "lang: 0"),
                                                                              curl_slist_free_all);
    // The list already has a node, so appending keeps its head, and the pointer that `headers`
    // owns stays right without taking the result.
    for (const auto& [name, values] : Net::MakeMsgPackRequest(HttpMethod::Get, url).headers) {
        curl_slist_append(headers.get(), (name + ": " + values.front()).c_str());
    }
    // curl keeps the pointer and copies nothing, so `headers` has to live until the last request
    // is done.
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle.get(), CURLOPT_CAINFO, root.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, discard);
    for (int request = 0; request < REQUEST_COUNT; ++request) {
        if (const CURLcode result = curl_easy_perform(handle.get()); result != CURLE_OK) {
            throw IoException(curl_easy_strerror(result));
        }
    }
}

/// The sample content, with ten kinds of five megabytes each for its master data.
std::filesystem::path WriteLargeContent() {
    constexpr int KIND_COUNT = 10;
    // A record is about 250 bytes of JSON, 200 of them its description, so 21,000 make a little
    // over 5 MB.
    constexpr int RECORD_COUNT = 21'000;
    const std::filesystem::path directory = Directories::Temporary() / "content";
    copy(DevServer::Options::DefaultContentDirectory(), directory, std::filesystem::copy_options::recursive);

    Json materials;
    for (int id = 1; id <= RECORD_COUNT; ++id) {
        materials.Append(Json::Members{{"materialId", id}, {"name", "Stone"}, {"description", std::string(200, 'x')}});
    }
    const std::vector<FixedDataType> kinds = EnumValues<FixedDataType>();
    for (const FixedDataType kind : std::span(kinds).first(KIND_COUNT)) {
        const Json file = Json::Members{{"type", ToNumber(kind)}, {"dataSet", Json::Members{{"materials", materials}}}};
        Files::WriteAtomically(directory / "master" / (EnumName(kind) + ".json"), file.ToString());
    }
    return directory;
}

} // namespace

VELK_BENCHMARK(SequentialRequests) {
    Testing::TestServer server;
    const auto network = SceneObject::Create()->AddComponent<NetworkManager>();
    const auto ours = [&] {
        // Each answer is awaited before the next request goes out, so at most one is under way.
        for (int request = 0; request < REQUEST_COUNT; ++request) {
            const auto answer = network->Request(Make<TimeTopApi>());
            while (!answer->Completed()) {
                World::RunFrame();
            }
        }
    };
    const auto bare = [&] { RequestWithCurlAlone(server->BaseUrl() + "/api/time/top"); };
    Bench::ReportRatio("1,000 requests in sequence", Bench::Time(ours), Bench::Time(bare), 2);
}

VELK_BENCHMARK(LargeMasterData) {
    Testing::TestServer server({.contentDirectory = WriteLargeContent()});
    const auto top = SceneObject::Create()->AddComponent<NetworkManager>()->Request(Make<BootTopApi>());
    RunUntilSucceeded(top);

    const auto loader = FixedDataLoader::Create(false, VelkMsgPackFormatter::Create());
    // The order matters: the second pass finds the cache that the first one filled through the
    // same loader.
    for (const char* source : {"the server", "the cache"}) {
        std::vector<Ptr<FixedDataLoader::Result>> loads;
        for (const auto& kind : top->GetValue()->FixedDataHashList) {
            loads.push_back(loader->Load(kind));
        }
        double longestFrame = 0;
        const double total = Bench::TimeOnce([&] { longestFrame = RunUntilSucceeded(Future<>::Combine(loads)); });
        Bench::Note(Format("50 MB of master data from {0}", source), total * MILLISECONDS, "ms");
        Bench::Note(Format("longest frame while loading from {0}", source), longestFrame * MILLISECONDS, "ms");
    }
}
