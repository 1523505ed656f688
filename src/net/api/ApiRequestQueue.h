#pragma once

#include "engine/core/Action.h"

namespace Nivora::Net {

/// Sends requests one after another. The head is the one in flight, and stays until it is dequeued.
class ApiRequestQueue {
public:
    ApiRequestQueue() = default;
    ApiRequestQueue(int concurrencyLimit, int capacity, int maxRetryCount);

    void Enqueue(Action<> send);
    void SendCurrent();
    void RetryCurrent();
    void DequeueCurrent();
    void Reset();

    /// How often the head has been resent.
    int RetryCount() const { return m_RetryCount; }
    /// Asked before the count is raised, so it allows one resend more than the maximum.
    bool IsRetryable() const { return m_RetryCount <= maxRetryCount; }
    /// Changes whenever the head is resent, dequeued or dropped: what belongs to an earlier turn is stale.
    std::uint64_t Turn() const { return m_Turn; }

private:
    std::vector<Action<>> apiQueue;
    int concurrencyLimit = 1;
    int maxRetryCount = 0;
    int m_RetryCount = 0;
    std::uint64_t m_Turn = 0;
};

} // namespace Nivora::Net
