#pragma once

#include <array>
#include <atomic>

namespace Engine {

/// Hands the newest value from one writing thread to one reading thread. Neither ever waits for the other; a value
/// that is replaced before it is read is lost.
template <class T>
class TripleBuffer {
public:
    /// Writer: the value to fill before `Publish`. It holds stale contents.
    T& Draft() { return m_Values[m_DraftIndex]; }

    void Publish() {
        m_DraftIndex = m_Spare.exchange(m_DraftIndex | FRESH_BIT, std::memory_order_acq_rel) & INDEX_MASK;
    }

    /// Reader: the newest published value, which stays untouched until the next call.
    const T& Latest() {
        if (m_Spare.load(std::memory_order_relaxed) & FRESH_BIT)
            m_ReadIndex = m_Spare.exchange(m_ReadIndex, std::memory_order_acq_rel) & INDEX_MASK;
        return m_Values[m_ReadIndex];
    }

private:
    static constexpr unsigned INDEX_MASK = 3;
    static constexpr unsigned FRESH_BIT = 4;

    std::array<T, 3> m_Values{};
    unsigned m_DraftIndex = 0;
    unsigned m_ReadIndex = 1;
    std::atomic<unsigned> m_Spare = 2;
};

} // namespace Engine
