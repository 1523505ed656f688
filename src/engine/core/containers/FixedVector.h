#pragma once

#include "engine/core/Error.h"

#include <array>

namespace Engine {

/// A list of at most N elements kept in place, for what a frame makes often and never needs many of: it never
/// allocates. Adding past N throws.
template <class T, std::size_t N>
class FixedVector {
public:
    static constexpr std::size_t CAPACITY = N;

    void push_back(const T& value) {
        if (m_Size == N)
            throw InvalidOperationException("A fixed list is full");
        m_Items[m_Size++] = value;
    }
    void clear() { m_Size = 0; }

    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    const T& operator[](std::size_t index) const { return m_Items.at(index < m_Size ? index : N); }
    const T* begin() const { return m_Items.data(); }
    const T* end() const { return m_Items.data() + m_Size; }

private:
    std::array<T, N> m_Items{};
    std::size_t m_Size = 0;
};

} // namespace Engine
