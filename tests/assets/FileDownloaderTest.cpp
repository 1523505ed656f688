/*
 * Checks a download queue, the file cache beneath it and the loading objects that report results.
 * Most queue tests use a transfer that ends at once and a single slot, so that order and waiting
 * can be seen frame by frame; the timeout test talks to a real test server instead. The cache
 * tests write files directly and ask whether a version counts as present. The loading tests cover
 * which handlers are called and when they are let go.
 */
#include "assets/download/FileDownloader.h"
#include "assets/download/DownloadExceptions.h"
#include "assets/download/DownloadMethod.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Files.h"
#include "support/engine/Frames.h"
#include "support/engine/ResetFrees.h"
#include "support/services/TestServer.h"

namespace Nivora::FileDownload {

namespace {

using namespace Testing;

/// Ends on its second step, and writes nothing.
struct InstantMethod final : DownloadMethod {
    void Start() override {}
    // Reporting false at once ends the transfer, but only on the step after Start, so a request
    // can still be caught running.
    bool Downloading() override { return false; }
    void Finish() override {}
};

Ptr<FileDownloader> OneAtATime() {
    FileDownloaderConfig config = FileDownloaderConfig::CreateDefault(false);
    // With one slot the second request has to wait, which makes the order of the queue visible.
    config.Concurrency = 1;
    config.Method = [] { return Make<InstantMethod>(); };
    return Make<FileDownloader>(config);
}

TEST(FileDownloader, RunsTheMostUrgentFirstAndARaisedRequestKeepsItsArrival) {
    const auto downloader = OneAtATime();
    std::string order;
    const auto request = [&](const std::string& path, Priority priority) {
        // The path is captured by value because the observer runs long after this call has
        // returned.
        downloader->Request("", path, "1234", priority)->ObserveSuccess([&order, path] { order += path; });
    };
    request("a", Priority::Normal);
    request("b", Priority::Low);
    request("c", Priority::High);
    // Asking for b again raises the waiting request instead of adding another. It keeps its place
    // before c, and its single download tells both observers, hence "bb". The normal a comes last
    // although it was asked for first, as nothing starts before a frame runs.
    request("b", Priority::High);
    RunFrames(5);
    EXPECT_EQ(order, "bbca");
}

TEST(FileDownloader, AnAbortFailsRunningAndWaitingRequestsAndEndsTheManager) {
    const auto downloader = OneAtATime();
    const auto running = downloader->Request("", "a", "1234", Priority::Normal);
    const auto waiting = downloader->Request("", "b", "1234", Priority::Normal);
    // This starts a, which needs another step to end, while b still waits for the slot.
    RunFrames();
    downloader->Abort();
    EXPECT_TRUE(running->GetError().Is<AbortRequestException>());
    EXPECT_EQ(waiting->GetError().Message(), "Abort Download Request");
    EXPECT_FALSE(FileDownloadManager::Instance());
}

TEST(FileDownloader, AStalledTransferTimesOutOncePerAttempt) {
    for (const auto method : {&DownloadMethod::WebRequestCacheFileDownload, &DownloadMethod::WWWCacheFileDownload}) {
        TestServer server;
        // The delay is well beyond the timeout of 0.3 seconds and applies twice, once for the
        // first attempt and once for the retry.
        server->Misbehave("/assets/slow", Fault::Delay(std::chrono::milliseconds(1500)), 2);
        FileDownloaderConfig config = FileDownloaderConfig::CreateDefault(false);
        config.Method = method;
        config.Timeout = 0.3f;
        config.AutoRetry = 1;
        // Nothing here keeps a pointer to the downloader, so the request has to run on without
        // one.
        const auto request =
            Make<FileDownloader>(config)->Request(server->BaseUrl() + "/assets/slow", "slow", "1234", Priority::Normal);
        const int64_t firstFrame = Clock::FrameCount();
        // The server's delay passes in real time, so the frames have to as well.
        ASSERT_TRUE(RunUntilInRealTime([&] { return request->Completed(); }));
        EXPECT_TRUE(request->GetError().Is<DownloadTimeOutException>()) << request->GetError().ToString();
        // Two attempts of 0.3 seconds take 0.6 seconds; a request that gave up after the first
        // would end in about half the frames.
        EXPECT_GE(Clock::FrameCount() - firstFrame, 36);
        // The stalled attempts may leave no partial file behind.
        EXPECT_EQ(Files::List(config.RootDirectory), std::vector<std::string>{"caches/.nomedia"});
    }
}

TEST(DownloadCache, DeletesEveryVersionOfOneFileOnly) {
    const Ptr<DownloadCache> cache = OneAtATime()->Cache();
    // A cached file is named by its path, a dot and its version. The third name shares the
    // beginning "ui/icon" but is another file and has to survive.
    for (const char* name : {"ui/icon.1111", "ui/icon.2222__tmp", "ui/icon_l.1111"})
        Files::WriteAtomically(cache->GetFullFilePath(name), "x");
    EXPECT_TRUE(cache->CheckCacheFileVersion("ui/icon", "1111"));
    cache->DeleteCacheFile("ui/icon");
    EXPECT_FALSE(cache->CheckCacheFileVersion("ui/icon", "1111"));
    EXPECT_EQ(Files::List(cache->GetFullFilePath("ui")), std::vector<std::string>{"icon_l.1111"});
}

TEST(DownloadCache, AConfirmedFileIsForgottenWhenTheCacheIsEmptied) {
    const Ptr<DownloadCache> cache = OneAtATime()->Cache();
    Files::WriteAtomically(cache->GetFullFilePath("ui/icon.1111"), "x");
    EXPECT_TRUE(cache->CheckCacheFileVersion("ui/icon", "1111"));
    // The second check repeats the first on purpose, so that an answer remembered from it would
    // show up once the cache is emptied.
    EXPECT_TRUE(cache->CheckCacheFileVersion("ui/icon", "1111"));
    cache->RemoveCache();
    EXPECT_FALSE(cache->CheckCacheFileVersion("ui/icon", "1111"));
    // The file is written again so that emptying a single folder is tested as well as emptying
    // everything.
    Files::WriteAtomically(cache->GetFullFilePath("ui/icon.1111"), "x");
    cache->RemoveCache("ui");
    EXPECT_FALSE(cache->CheckCacheFileVersion("ui/icon", "1111"));
}

TEST(DownloadCache, AVersionInTheBodyCountsOnlyAtItsFullLength) {
    const auto cache = Make<DownloadCache>(FileDownloaderConfig::CreateDefault(false).RootDirectory,
                                           CachingStrategy::EmbeddedVersionToBody());
    // Here the version is stored with the contents and not in the file name. Both rounds write the
    // same file: ten characters are not accepted as a version even when they match, 32 are.
    for (const std::size_t length : {10u, 32u}) {
        const std::string version(length, 'a');
        cache->Caching().WriteFile(cache->GetFullFilePath("file"), version, AsBytes("body"));
        EXPECT_EQ(cache->CheckCacheFileVersion("file", version), length == 32);
        EXPECT_FALSE(cache->CheckCacheFileVersion("file", std::string(32, 'b')));
    }
}

TEST(Loading, RemovesOneRegistrationAndIsSilentOnceCancelled) {
    int calls = 0;
    const Action<int> handler = [&calls](int) { ++calls; };
    const auto loading = Make<Loading<int>>();
    loading->AddSucceeded(handler);
    loading->AddSucceeded(handler);
    // The handler was added twice and one removal takes away one entry, so a single call remains.
    loading->RemoveHandler(handler);
    // IsFailed already holds for a loading that is still pending.
    EXPECT_TRUE(loading->IsFailed());
    loading->Success(1);
    EXPECT_EQ(calls, 1);

    const auto canceled = Make<Loading<int>>();
    canceled->AddSucceeded(handler);
    canceled->Cancel();
    EXPECT_FALSE(canceled->KeepWaiting());
    // A late success after a cancel calls no handler, yet its value is stored and can be read.
    canceled->Success(7);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(canceled->GetValue(), 7);
}

// A loading pending when the process resets, whose handlers and observers keep it and what a screen would hold, is
// freed with them. A cancelled or completed loading is listed no longer.
TEST(Loading, OnePendingWhenTheProcessResetsFreesWhatItsObserversKept) {
    // Callbacks of other origin may be pending already, so the count is compared with this start
    // value.
    const std::size_t before = PendingCallbacks::Count();
    auto loading = Make<Loading<int>>();
    auto kept = Make<Object>();
    bool heard = false;
    // The handler holds the loading that holds the handler, a cycle that keeps both alive until
    // the handler is dropped.
    loading->AddSucceeded([loading, kept, &heard](int) { heard = true; });
    loading->ObserveComplete([loading] {});
    const auto canceled = Make<Loading<int>>();
    canceled->AddFailed([canceled](const Error&) {});
    canceled->Cancel();
    const auto completed = Make<Loading<int>>();
    completed->AddCompleted([completed](int, const Error&) {});
    completed->Success(2);
    // Of the three loadings only the pending one is listed, and it counts once although it has
    // both a handler and an observer.
    EXPECT_EQ(PendingCallbacks::Count(), before + 1);
    EXPECT_TRUE(ResetFreesWhatItsCallbackKept(loading, kept));
    // The reset drops the handlers without calling them.
    EXPECT_FALSE(heard);
}

} // namespace

} // namespace Nivora::FileDownload
