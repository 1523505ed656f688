#pragma once

namespace Nivora::UIExtension::Scroll {

/// A list read through a turning start. A real index is a place in the data, a virtual one a place in the display
/// order.
template <class T>
class CircularList {
public:
    explicit CircularList(int capacity = 0) { m_List.reserve(capacity); }

    int Count() const { return static_cast<int>(m_List.size()); }
    T& operator[](int virtualIndex) { return m_List.at(CalculateRealIndex(virtualIndex)); }
    const T& operator[](int virtualIndex) const { return m_List.at(CalculateRealIndex(virtualIndex)); }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    int CalculateRealIndex(int virtualIndex) const { return WrapIndex(virtualIndex, startIndex); }
    int CalculateVirtualIndex(int realIndex) const { return WrapIndex(realIndex, -startIndex); }
    int WrapIndex(int index, int offset) const {
        return m_List.empty() ? index + offset : ((index + offset) % Count() + Count()) % Count();
    }

    void Add(T item) { m_List.push_back(std::move(item)); }
    void Shift(int offset) { startIndex = WrapIndex(startIndex, offset); }
    void Clear() {
        m_List.clear();
        startIndex = 0;
    }

private:
    std::vector<T> m_List;
    int startIndex = 0;
};

} // namespace Nivora::UIExtension::Scroll
