#pragma once

#include "engine/core/Log.h"

#include <deque>
#include <functional>
#include <vector>

namespace Velk {

/// Lends out default-constructed elements and takes them back for reuse. The pool owns every element that it made.
template <class T>
class ObjectPool {
public:
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Hook actionOnGet = {}, Hook actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;

    T& Get() {
        if (m_Free.empty())
            m_Free.push_back(&m_Elements.emplace_back());
        T& element = *m_Free.back();
        m_Free.pop_back();
        if (m_ActionOnGet)
            m_ActionOnGet(element);
        return element;
    }

    /// Takes back an element that Get returned. Releasing one twice is logged, and it is never lent to two borrowers.
    void Release(T& element) {
        if (std::ranges::find(m_Free, &element) != m_Free.end()) {
            EngineLog::Error("Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease)
            m_ActionOnRelease(element);
        m_Free.push_back(&element);
    }

    int CountAll() const { return static_cast<int>(m_Elements.size()); }
    int CountInactive() const { return static_cast<int>(m_Free.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    std::deque<T> m_Elements;
    std::vector<T*> m_Free;
    Hook m_ActionOnGet;
    Hook m_ActionOnRelease;
};

/// Lends empty lists that keep their capacity, so that per-frame code need not allocate. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return s_ListPool.Get(); }
    static void Release(std::vector<T>& list) { s_ListPool.Release(list); }

private:
    static inline ObjectPool<std::vector<T>> s_ListPool{{}, [](std::vector<T>& list) { list.clear(); }};
};

} // namespace Velk
