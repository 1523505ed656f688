/*
 * One mutex is held for the whole of each operation, so Dequeue's emptiness test and removal
 * cannot be split by another thread. An empty queue makes it throw, not wait.
 */
#pragma once

#include "engine/core/Error.h"

#include <mutex>
#include <queue>

namespace Velk {

/// A first-in, first-out queue that any thread may use.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push(std::move(item));
    }

    T Dequeue() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Queue.empty())
            throw InvalidOperationException("The queue is empty.");
        T item = std::move(m_Queue.front());
        m_Queue.pop();
        return item;
    }

    // The number may be out of date as soon as the lock is released.
    int Count() const {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_Queue.size());
    }

private:
    mutable std::mutex m_Mutex;
    std::queue<T> m_Queue;
};

} // namespace Velk
