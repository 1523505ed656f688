/*
 * Keeps its elements in a circular vector, where a logical index counts from m_First and is
 * wrapped onto a slot by a bit mask. Both ends can grow or shrink without moving the other
 * elements.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Velk {

/// A double-ended list of fixed, power-of-two capacity. Adding to a full buffer drops the element at the other end.
template <class T>
class RingBuffer {
public:
    class Iterator {
    public:
        Iterator(const RingBuffer& buffer, int index) : m_Ring(buffer), m_Index(index) {}
        const T& operator*() const { return m_Ring[m_Index]; }
        void operator++() { ++m_Index; }
        bool operator==(std::default_sentinel_t) const { return m_Index >= m_Ring.Count(); }

    private:
        const RingBuffer& m_Ring;
        int m_Index;
    };

    // The capacity is rounded up, so 5 gives 8 slots and a mask of 7. m_Buffer must be declared
    // before m_Mask, because Capacity() reads it here.
    explicit RingBuffer(int capacity)
        : m_Buffer(std::bit_ceil(static_cast<unsigned>(std::max(capacity, 1)))), m_Mask(Capacity() - 1) {}

    int Count() const { return m_Count; }
    int Capacity() const { return static_cast<int>(m_Buffer.size()); }
    const T& operator[](int index) const { return m_Buffer[Slot(index)]; }
    Iterator begin() const { return {*this, 0}; }
    std::default_sentinel_t end() const { return {}; }

    // With m_First at 0 and 8 slots, Slot(-1) is 7. In a full buffer that slot holds the last
    // element, which is overwritten.
    void AddFirst(T item) {
        m_First = Slot(-1);
        m_Buffer[m_First] = std::move(item);
        m_Count = std::min(m_Count + 1, Capacity());
    }

    void AddLast(T item) {
        m_Buffer[Slot(m_Count)] = std::move(item);
        // When full, the write above landed on the first element's slot, so the start moves on by
        // one.
        if (m_Count < Capacity())
            ++m_Count;
        else
            m_First = Slot(1);
    }

    T RemoveFirst() {
        T item = Take(0);
        m_First = Slot(1);
        return item;
    }

    T RemoveLast() { return Take(m_Count - 1); }

    void Clear() {
        std::fill(m_Buffer.begin(), m_Buffer.end(), T{});
        m_First = 0;
        m_Count = 0;
    }

private:
    int Slot(int index) const { return (m_First + index) & m_Mask; }

    T Take(int index) {
        if (m_Count == 0)
            throw std::out_of_range("The ring buffer is empty.");
        // An empty buffer has thrown before this, so RemoveLast's index of -1 is never used.
        --m_Count;
        return std::exchange(m_Buffer[Slot(index)], T{});
    }

    std::vector<T> m_Buffer;
    int m_Mask;
    int m_First = 0;
    int m_Count = 0;
};

} // namespace Velk
