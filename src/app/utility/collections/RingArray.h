#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <vector>

namespace Velk {

/// An array indexed modulo its length.
template <class T>
class RingArray {
public:
    explicit RingArray(int capacity) : m_Buffer(capacity) {}

    int Length() const { return static_cast<int>(m_Buffer.size()); }
    T& operator[](int index) { return m_Buffer.at(Slot(index)); }
    const T& operator[](int index) const { return m_Buffer.at(Slot(index)); }

    /// Grows the array; the elements keep their places in it.
    void Expand(int capacity) {
        if (capacity < Length())
            throw ArgumentException("A ring array cannot shrink.");
        m_Buffer.resize(capacity);
    }

    void Clear() { std::fill(m_Buffer.begin(), m_Buffer.end(), T{}); }

private:
    int Slot(int index) const { return m_Buffer.empty() ? 0 : index % Length(); }

    std::vector<T> m_Buffer;
};

} // namespace Velk
