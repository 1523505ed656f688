#pragma once

#include "engine/http/private/CurlTransfer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

/// Runs transfers on a thread of its own over one multi handle, whose connections stay alive between requests.
/// Destroying it aborts what still runs.
class TransferThread {
public:
    using Transfers = std::vector<std::shared_ptr<CurlTransfer>>;

    TransferThread();
    ~TransferThread();

    void Start(std::shared_ptr<CurlTransfer> transfer);
    /// Returns once the thread has let go of the transfer and its file. It is then among the finished ones.
    void Abort(const std::shared_ptr<CurlTransfer>& transfer);
    /// The transfers that have ended since the last call, in the order they ended.
    Transfers TakeFinished();
    /// How many have ended and are not yet taken.
    std::size_t FinishedCount();

private:
    void Run(const std::stop_token& stop);
    void AdmitNew();
    void RetireEnded();
    void Retire(std::shared_ptr<CurlTransfer> transfer, CURLcode result);

    CURLM* m_Multi;
    /// Touched by the thread alone.
    Transfers m_Running;

    std::mutex m_Mutex;
    std::condition_variable m_Retired;
    Transfers m_New;
    Transfers m_Finished;

    std::jthread m_Thread;
};

} // namespace Engine
