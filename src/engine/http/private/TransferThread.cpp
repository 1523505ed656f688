/*
 * Drives libcurl transfers on one background thread, which opens them, runs them through a shared
 * multi handle and finishes them. Callers queue a transfer in m_New; Run admits it to m_Running,
 * performs it, and Retire moves it to m_Finished, where TakeFinished collects it. m_Mutex guards
 * both queues and the retired flag, while m_Running belongs to the thread and needs no lock. Calls
 * from outside wake the multi handle, so that a sleeping loop notices them at once.
 */
#include "engine/http/private/TransferThread.h"

#include <algorithm>
#include <csignal>
#include <utility>

namespace Engine {
namespace {

/// libcurl wakes sooner when one of its own time-outs is due.
constexpr int LONGEST_SLEEP_MILLISECONDS = 60'000;

CURLM* MakeMultiHandle() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    constexpr long KEPT_CONNECTIONS = 32;
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, KEPT_CONNECTIONS);
    return multi;
}

/// TLS may write to a connection that the peer has closed, which must fail the transfer and not end the process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

TransferThread::TransferThread()
    : m_Multi(MakeMultiHandle()), m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

// The thread cleans up the multi handle under the same mutex, so the handle cannot vanish between
// the stop request and the wake-up.
TransferThread::~TransferThread() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Thread.request_stop();
        curl_multi_wakeup(m_Multi);
    }
    m_Thread.join();
}

void TransferThread::Start(std::shared_ptr<CurlTransfer> transfer) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_New.push_back(std::move(transfer));
    }
    curl_multi_wakeup(m_Multi);
}

// The wait ends only through Retire, so the transfer must have been given to Start before.
void TransferThread::Abort(const std::shared_ptr<CurlTransfer>& transfer) {
    transfer->abortRequested = true;
    curl_multi_wakeup(m_Multi);
    std::unique_lock lock(m_Mutex);
    m_Retired.wait(lock, [&] { return transfer->retired; });
    transfer->MarkAborted();
}

TransferThread::Transfers TransferThread::TakeFinished() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Finished, {});
}

std::size_t TransferThread::FinishedCount() {
    const std::scoped_lock lock(m_Mutex);
    return m_Finished.size();
}

void TransferThread::Run(const std::stop_token& stop) {
    BlockBrokenPipeSignal();
    while (!stop.stop_requested()) {
        AdmitNew();
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        RetireEnded();
        // libcurl remembers a wake-up sent while nobody polls, so a transfer queued just after
        // AdmitNew ends this sleep immediately.
        curl_multi_poll(m_Multi, nullptr, 0, LONGEST_SLEEP_MILLISECONDS, nullptr);
    }

    while (!m_Running.empty())
        Retire(m_Running.back(), CURLE_ABORTED_BY_CALLBACK);
    // Under the lock, as the destructor may still be waking this thread through the handle.
    const std::scoped_lock lock(m_Mutex);
    curl_multi_cleanup(m_Multi);
}

void TransferThread::AdmitNew() {
    Transfers admitted;
    {
        const std::scoped_lock lock(m_Mutex);
        admitted.swap(m_New);
    }
    // Works on the swapped-out list, so that Open runs without the lock.
    for (const auto& transfer : admitted) {
        m_Running.push_back(transfer);
        if (curl_multi_add_handle(m_Multi, transfer->Open()) != CURLM_OK)
            Retire(transfer, CURLE_FAILED_INIT);
    }
}

void TransferThread::RetireEnded() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &remaining)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Copied out now, because removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        const std::shared_ptr<CurlTransfer> transfer =
            *std::ranges::find(m_Running, message->easy_handle, &CurlTransfer::Handle);
        curl_multi_remove_handle(m_Multi, transfer->Handle());
        // On a retry the transfer stays in m_Running; if adding it again fails, it retires with
        // its first result.
        if (transfer->PrepareRetryOnNewConnection(result) &&
            curl_multi_add_handle(m_Multi, transfer->Handle()) == CURLM_OK)
            continue;
        Retire(transfer, result);
    }
    // Walks a copy, as Retire erases from m_Running.
    for (const auto& transfer : Transfers(m_Running)) {
        if (transfer->abortRequested)
            Retire(transfer, CURLE_ABORTED_BY_CALLBACK);
    }
}

// Taken by value, since the caller may pass an element of m_Running, which the erase destroys. The
// handle leaves the multi handle before Finish frees it.
void TransferThread::Retire(std::shared_ptr<CurlTransfer> transfer, CURLcode result) {
    std::erase(m_Running, transfer);
    curl_multi_remove_handle(m_Multi, transfer->Handle());
    transfer->Finish(result);

    const std::scoped_lock lock(m_Mutex);
    transfer->retired = true;
    m_Finished.push_back(std::move(transfer));
    m_Retired.notify_all();
}

} // namespace Engine
