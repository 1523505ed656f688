#pragma once

#include <utility>
#include <vector>

namespace Engine {

/// A list lent from one call to the next, for a pass that works over a list of its own (a snapshot, the objects it
/// collects) and should allocate nothing once it has been seen: it comes empty and goes back emptied. A call nested
/// inside another of the same kind finds it lent and takes an empty one of its own. For the main thread's passes.
template <class T>
class LentVector {
public:
    LentVector() : m_Items(std::move(Spare())) {}
    LentVector(const LentVector&) = delete;
    LentVector& operator=(const LentVector&) = delete;
    ~LentVector() {
        m_Items.clear();
        if (m_Items.capacity() >= Spare().capacity())
            Spare() = std::move(m_Items);
    }

    std::vector<T>& operator*() { return m_Items; }
    std::vector<T>* operator->() { return &m_Items; }

private:
    static std::vector<T>& Spare() {
        static std::vector<T> spare;
        return spare;
    }

    std::vector<T> m_Items;
};

} // namespace Engine
