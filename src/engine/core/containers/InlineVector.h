#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

/// A list whose first N elements lie in place and any more in a vector after them, for what is added to on every
/// frame and seldom holds more: adding within the first N neither allocates nor calls out, so that a hot caller keeps
/// nothing across a call for it. Indices run across both parts in the order of adding.
template <class T, std::size_t N>
class InlineVector {
public:
    void push_back(const T& value) {
        if (m_Size < N) [[likely]] {
            m_First[m_Size++] = value;
        } else {
            PushMore(value);
        }
    }
    /// Keeps the vector's room for the next time.
    void clear() {
        m_Size = 0;
        m_More.clear();
    }

    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    T& operator[](std::size_t index) { return index < N ? m_First[index] : m_More[index - N]; }
    const T& operator[](std::size_t index) const { return index < N ? m_First[index] : m_More[index - N]; }

private:
    [[gnu::noinline]] void PushMore(const T& value) {
        m_More.push_back(value);
        ++m_Size;
    }

    std::array<T, N> m_First{};
    std::size_t m_Size = 0;
    std::vector<T> m_More;
};

} // namespace Engine
