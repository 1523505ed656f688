#pragma once

#include <cstdint>
#include <unordered_map>

namespace Nivora {

/// A hash table by numeric id in which neither reading an absent key nor adding a present one fails.
template <class T>
class UIntKeyDictionary {
public:
    explicit UIntKeyDictionary(int capacity = 0) { m_Entries.reserve(capacity > 0 ? capacity : 0); }

    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool ContainsKey(std::uint32_t key) const { return m_Entries.contains(key); }

    /// Gives false and the default value for an absent key.
    bool TryGetValue(std::uint32_t key, T& value) const {
        const auto found = m_Entries.find(key);
        const bool present = found != m_Entries.end();
        value = present ? found->second : T{};
        return present;
    }

    T operator[](std::uint32_t key) const {
        T value;
        TryGetValue(key, value);
        return value;
    }

    /// Replaces the value of a present key.
    void Add(std::uint32_t key, T value) { m_Entries.insert_or_assign(key, std::move(value)); }
    bool Remove(std::uint32_t key) { return m_Entries.erase(key) > 0; }
    void Clear() { m_Entries.clear(); }

private:
    std::unordered_map<std::uint32_t, T> m_Entries;
};

} // namespace Nivora
