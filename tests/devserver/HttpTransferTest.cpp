/*
 * Runs the engine's HTTP client against a development server started for the test, and checks what
 * it makes of good answers, faults, certificates and aborts. A test may first tell the server how
 * to misbehave on a path, then starts a transfer with Send. The transfer is finished by running
 * frames until it is done, after which its response is read. Downloads go to one target path, so a
 * file left there shows which transfers clean up.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/core/storage/Files.h"
#include "engine/http/ICertificateVerifier.h"
#include "support/engine/Frames.h"
#include "support/services/TestServer.h"

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

/// The engine's HTTP client against the development server, over real TLS.
struct HttpTransferTest : testing::Test {
    HttpRequest Get(const std::string& path) { return {.url = server->BaseUrl() + path}; }

    // Frames have to run while waiting, because the answer is delivered on the main thread. A
    // transfer that is not done in time fails the expectation, and its response is returned all
    // the same.
    static HttpResponse Finish(const Ptr<HttpTransfer>& transfer) {
        EXPECT_TRUE(RunUntilInRealTime([&] { return transfer->IsDone(); }));
        return transfer->Response();
    }
    static HttpResponse Fetch(HttpRequest request) { return Finish(HttpTransfer::Send(std::move(request))); }

    HttpRequest Download(const std::string& path) {
        HttpRequest request = Get(path);
        request.downloadPath = target;
        return request;
    }

    TestServer server;
    // Must be declared after the server, since members are initialised in order and this one asks
    // for the server's directory.
    const std::filesystem::path target = server.Directory() / "download";
};

// Counts how often the client asks it. Even when told to accept, it wants a chain of exactly two
// certificates, the first signed by the second.
struct CountingVerifier : ICertificateVerifier {
    explicit CountingVerifier(bool accepts) : accepts(accepts) {}
    bool IsValid(const std::string&, std::span<const Certificate> certs) const override {
        ++calls;
        return accepts && certs.size() == 2 && certs[0].IsSignedBy(certs[1]);
    }

    const bool accepts;
    // Mutable because IsValid is const, and atomic so that it may be called on another thread than
    // the one that reads the count.
    mutable std::atomic<int> calls = 0;
};

} // namespace

TEST_F(HttpTransferTest, InflatesGzipAndCompletesOnTheMainThread) {
    const std::string text(5000, 'x');
    server->Misbehave("/text",
                      Fault::Replace({.contentType = "text/plain", .headers = {{"X-Note", "hi"}}, .body = text}));
    // A default id stands for no thread, so a callback that never ran fails the check below.
    std::thread::id completedOn;

    const HttpResponse response =
        Finish(HttpTransfer::Send(Get("/text"), [&](const auto&) { completedOn = std::this_thread::get_id(); }));

    EXPECT_TRUE(completedOn == std::this_thread::get_id());
    EXPECT_EQ(response.statusMessage, "OK");
    // The header still tells how the body travelled, though the body itself has already been
    // inflated to the 5000 characters.
    EXPECT_EQ(response.headers.First("content-encoding"), "gzip");
    EXPECT_EQ(response.headers.First("x-note"), "hi");
    EXPECT_EQ(AsText(response.body), text);
}

TEST_F(HttpTransferTest, AsksEachVerifierOnceAboutAKeptAliveConnection) {
    HttpRequest request = Get("/api/time/top");
    // Opens the connection without a verifier, so the next request brings one to a connection that
    // is already in use.
    EXPECT_TRUE(Fetch(request).IsSuccess());

    const auto accepting = std::make_shared<CountingVerifier>(true);
    request.verifier = accepting;
    EXPECT_TRUE(Fetch(request).IsSuccess());
    EXPECT_TRUE(Fetch(request).IsSuccess());
    // Two requests but one question: the verifier's first answer holds for the rest of the
    // connection, and all three requests so far have shared it.
    EXPECT_EQ(accepting->calls, 1);
    EXPECT_EQ(server->ConnectionCount(), 1);

    request.verifier = std::make_shared<CountingVerifier>(false);
    EXPECT_EQ(Fetch(request).outcome, HttpOutcome::Failed);
    // The refused request never reached the server, which still counts only the three before it.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(HttpTransferIdle, AConnectionThatTheServerClosedWhileIdleIsNotTakenForALiveOne) {
    // The server closes connections that wait a second. With several of them kept, libcurl can take one that the
    // server has closed for a live one, and the request fails at once with a broken pipe.
    TestServer server(DevServer::Options{.idleTimeout = std::chrono::seconds(1)});
    server->Misbehave("/idle", Fault::Replace({.contentType = "text/plain", .body = "awake"}), 4);
    const auto fetch = [&](HttpMethod method) {
        const Ptr<HttpTransfer> transfer =
            HttpTransfer::Send({.method = method, .url = server->BaseUrl() + "/idle", .body = Bytes(100, 'x')});
        EXPECT_TRUE(RunUntilInRealTime([&] { return transfer->IsDone(); }));
        return transfer->Response();
    };
    constexpr int KEPT_CONNECTIONS = 8;
    std::vector<Ptr<HttpTransfer>> atOnce;
    // All are started before any is waited for, so that they overlap and leave several connections
    // open.
    for (int index = 0; index < KEPT_CONNECTIONS; ++index)
        atOnce.push_back(HttpTransfer::Send({.url = server->BaseUrl() + "/api/time/top"}));
    EXPECT_TRUE(RunUntilInRealTime([&] { return std::ranges::all_of(atOnce, &HttpTransfer::IsDone); }));

    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
        // Two seconds outlast the server's idle limit of one, so the kept connections are closed
        // on its side before the next request. POST is tried as well as GET, since sending it
        // twice could have an effect twice.
        std::this_thread::sleep_for(2s);
        const HttpResponse afterIdling = fetch(method);
        EXPECT_TRUE(afterIdling.IsSuccess()) << afterIdling.error;
        EXPECT_EQ(AsText(afterIdling.body), "awake");
    }
    EXPECT_EQ(server.Requests("/idle").size(), 2u) << "each request is served once";
}

TEST_F(HttpTransferTest, StreamsToAFileEvenAnEmptyOne) {
    // The empty file comes second, so it also has to replace the 3,000,000 bytes that the first
    // round left at the same path.
    for (const std::size_t size : {3'000'000u, 0u}) {
        server->Misbehave("/file", Fault::Replace({.body = std::string(size, 'x')}));
        const auto transfer = HttpTransfer::Send(Download("/file"));
        EXPECT_TRUE(Finish(transfer).body.empty());
        EXPECT_EQ(file_size(target), size);
        EXPECT_EQ(transfer->DownloadedBytes(), static_cast<std::int64_t>(size));
        // An empty download must report full progress too, where dividing received by expected
        // bytes would be 0 by 0.
        EXPECT_EQ(transfer->Progress(), 1);
    }
}

TEST_F(HttpTransferTest, AFailedDownloadLeavesNoFile) {
    // A 404 counts as answered, since the server did reply, yet it must leave an error text and no
    // file just like the broken transfers. The delay of 20 seconds far exceeds the timeout of 1
    // second set below.
    const std::pair<Fault, HttpOutcome> cases[] = {{Fault::Truncate(), HttpOutcome::Failed},
                                                   {Fault::Drop(), HttpOutcome::Failed},
                                                   {Fault::Status(404), HttpOutcome::Answered},
                                                   {Fault::Delay(20s), HttpOutcome::TimedOut}};
    for (const auto& [fault, outcome] : cases) {
        // An ordinary request must succeed before each fault, so a failure below comes from that
        // fault and not from the one before.
        ASSERT_TRUE(Fetch(Get("/api/time/top")).IsSuccess());
        server->Misbehave("/api/boot/top", fault);
        HttpRequest request = Download("/api/boot/top");
        request.timeout = 1s;

        const HttpResponse response = Fetch(request);

        EXPECT_EQ(response.outcome, outcome) << response.error;
        EXPECT_NE(response.error, "");
        EXPECT_FALSE(exists(target));
    }
}

TEST_F(HttpTransferTest, AFileThatCannotBeMadeFailsTheTransfer) {
    HttpRequest request = Get("/api/boot/top");
    // The parent folder does not exist, and the client is expected to fail rather than make it.
    request.downloadPath = target / "missing" / "file";
    EXPECT_EQ(Fetch(request).outcome, HttpOutcome::Failed);
}

TEST_F(HttpTransferTest, AbortingWinsOverAWaitAndOverAnUndeliveredAnswer) {
    server->Misbehave("/api/boot/top", Fault::Delay(20s));
    const auto waiting = HttpTransfer::Send(Get("/api/boot/top"));
    const auto answered = HttpTransfer::Send(Download("/api/time/top"));
    // Waits by sleeping and runs no frames: the file shows that the answer is arriving, while its
    // delivery on the main thread is still to come.
    while (!exists(target)) {
        std::this_thread::sleep_for(1ms);
    }

    waiting->Abort();
    answered->Abort();

    // Checked before any frame runs, so Abort itself must have removed the file.
    EXPECT_FALSE(exists(target));
    EXPECT_EQ(Finish(waiting).outcome, HttpOutcome::Aborted);
    EXPECT_EQ(Finish(answered).outcome, HttpOutcome::Aborted);
    EXPECT_EQ(HttpTransfer::ActiveCount(), 0u);
}

TEST_F(HttpTransferTest, RefusesOtherProtocolsAndBrokenHeaders) {
    // libcurl can read local files through such a URL, so the client has to refuse the protocol
    // itself.
    EXPECT_EQ(Fetch({.url = "file://" + server->ClientSettingsFile().string()}).outcome, HttpOutcome::Failed);
    // The line break would end this header and start a second one, so Set throws before any
    // request is made.
    EXPECT_THROW(HttpHeaders().Set("lang", "0\r\nAuthorization: x"), ArgumentException);
}

TEST_F(HttpTransferTest, TheAssetHostServesItsRootAndNothingAboveIt) {
    Files::WriteAtomically(server.Directory() / "host/assets/streaming/a.bin", "sample");
    // Lies beside the asset root, exactly where two steps up from host/assets lead, so the 404
    // below means refused and not merely absent.
    Files::WriteAtomically(server.Directory() / "secret", "secret");
    const DevServer::Server host(
        {.stateDirectory = server.Directory() / "server", .assetRoot = server.Directory() / "host"});

    EXPECT_EQ(AsText(Fetch({.url = host.BaseUrl() + "/assets/streaming/a.bin"}).body), "sample");
    // The encoded slashes keep libcurl from resolving the dots before sending, so the server gets
    // to see the path.
    EXPECT_EQ(Fetch({.url = host.BaseUrl() + "/assets/..%2F..%2Fsecret"}).statusCode, 404);
}
