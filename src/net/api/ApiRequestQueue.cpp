#include "net/api/ApiRequestQueue.h"

namespace Nivora::Net {

ApiRequestQueue::ApiRequestQueue(int concurrencyLimit, int capacity, int maxRetryCount)
    : concurrencyLimit(concurrencyLimit), maxRetryCount(maxRetryCount) {
    apiQueue.reserve(static_cast<std::size_t>(capacity));
}

void ApiRequestQueue::Enqueue(Action<> send) {
    apiQueue.push_back(std::move(send));
    if (std::ssize(apiQueue) <= concurrencyLimit) {
        SendCurrent();
    }
}

void ApiRequestQueue::SendCurrent() {
    if (!apiQueue.empty()) {
        apiQueue.front()();
    }
}

void ApiRequestQueue::RetryCurrent() {
    ++m_Turn;
    ++m_RetryCount;
    SendCurrent();
}

void ApiRequestQueue::DequeueCurrent() {
    ++m_Turn;
    m_RetryCount = 0;
    if (!apiQueue.empty()) {
        apiQueue.erase(apiQueue.begin());
    }
    SendCurrent();
}

void ApiRequestQueue::Reset() {
    ++m_Turn;
    m_RetryCount = 0;
    apiQueue.clear();
}

} // namespace Nivora::Net
