/*
 * Starts transfers from the main thread, lets a transfer thread run them and delivers their
 * results at the start of a frame. Send creates the single client on first use; the client maps
 * each CurlTransfer to the HttpTransfer that callers see. A frame hook takes finished transfers
 * off the thread, fills in their responses and runs their callbacks. A process reset drops the
 * client, and a later Send creates a new one.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Settings.h"
#include "engine/http/private/TransferThread.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {

/// The main thread's side of all transfers. It exists from the first request on.
class HttpClient {
public:
    void Start(const Ptr<HttpTransfer>& transfer, HttpRequest request) {
        transfer->m_Transfer = std::make_shared<CurlTransfer>(std::move(request), m_Trust);
        // The map holds a reference until delivery, so a transfer that its caller has dropped
        // still gets its callback.
        m_Active.emplace(transfer->m_Transfer.get(), transfer);
        m_Thread.Start(transfer->m_Transfer);
        ++m_Sent;
    }

    void Abort(const HttpTransfer& transfer) {
        // A delivered transfer has left the map, which makes a late abort do nothing.
        if (m_Active.contains(transfer.m_Transfer.get()))
            m_Thread.Abort(transfer.m_Transfer);
    }

    void DeliverFinished() {
        for (const auto& finished : m_Thread.TakeFinished()) {
            // Taken out of the map before the callback runs, since the callback may send again and
            // change the map. The local reference keeps the transfer alive meanwhile.
            const Ptr<HttpTransfer> transfer = m_Active.extract(finished.get()).mapped();
            transfer->m_Response = finished->TakeResponse();
            transfer->m_IsDone = true;
            // Moving the callback out of the transfer releases whatever it captured once it has
            // run.
            RunLogged(nullptr, [&] { std::exchange(transfer->m_OnDone, {})(transfer); });
        }
    }

    std::size_t ActiveCount() const { return m_Active.size(); }
    std::size_t RunningCount() { return m_Active.size() - std::min(m_Active.size(), m_Thread.FinishedCount()); }
    std::size_t SentCount() const { return m_Sent; }

private:
    static TrustStore TrustFromSettings() {
        std::vector<std::filesystem::path> roots;
        const Json files = Settings::Section("http").Get("trustedRoots", Json::Elements{});
        for (const Json& file : files.AsArray())
            roots.push_back(Settings::ResolvePath(file.AsString()));
        return MakeTrustStore(roots);
    }

    TrustStore m_Trust = TrustFromSettings();
    std::unordered_map<const CurlTransfer*, Ptr<HttpTransfer>> m_Active;
    std::size_t m_Sent = 0;
    // Declared last and so destroyed first, while the map and the trust store still exist.
    TransferThread m_Thread;
};

namespace {

std::unique_ptr<HttpClient> client;
std::optional<bool> reachabilityOverride;

const FrameHook deliver(FramePhase::Begin, [] {
    if (client)
        client->DeliverFinished();
});
const ProcessReset stopClient([] { client.reset(); }, ResetPhase::Threads);
// Once more, as the world's components may send while they are destroyed.
const ProcessReset reset([] {
    client.reset();
    reachabilityOverride.reset();
});

} // namespace

Ptr<HttpTransfer> HttpTransfer::Send(HttpRequest request, Callback onDone) {
    if (!client)
        client = std::make_unique<HttpClient>();
    const auto transfer = Make<HttpTransfer>();
    transfer->m_OnDone = std::move(onDone);
    client->Start(transfer, std::move(request));
    return transfer;
}

std::size_t HttpTransfer::ActiveCount() {
    return client ? client->ActiveCount() : 0;
}

std::size_t HttpTransfer::RunningCount() {
    return client ? client->RunningCount() : 0;
}

std::size_t HttpTransfer::SentCount() {
    return client ? client->SentCount() : 0;
}

std::int64_t HttpTransfer::DownloadedBytes() const {
    return m_Transfer->receivedBytes;
}

float HttpTransfer::Progress() const {
    // A success reports 1 even if the length was never known. Before that, 256 of 1024 bytes give
    // 0.25.
    if (m_Response.IsSuccess())
        return 1;
    const std::int64_t expected = m_Transfer->expectedBytes;
    return expected > 0 ? static_cast<float>(DownloadedBytes()) / static_cast<float>(expected) : 0;
}

void HttpTransfer::Abort() {
    if (client)
        client->Abort(*this);
}

bool IsNetworkReachable() {
    if (reachabilityOverride)
        return *reachabilityOverride;

    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool reachable = false;
    // Counts an interface only if it is running and not loopback: with both flags set, the masked
    // value differs from IFF_RUNNING.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        reachable |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return reachable;
}

void OverrideNetworkReachability(bool reachable) {
    reachabilityOverride = reachable;
}

} // namespace Engine
