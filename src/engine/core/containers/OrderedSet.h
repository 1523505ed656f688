/*
 * Holds the keys in a linked list for their order and, in a hash table, each key again with its
 * iterator into that list. Insertion and erasure go through both, so the two always have to change
 * together. A key inserted again keeps its old place.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A hash set that iterates in the order of insertion, spelled like the standard sets.
template <class Key, class Hash = std::hash<Key>>
class OrderedSet {
public:
    using value_type = Key;
    using iterator = std::list<Key>::const_iterator;
    using const_iterator = iterator;

    OrderedSet() = default;
    template <class Iterator>
    OrderedSet(Iterator first, Iterator last) {
        insert(first, last);
    }
    OrderedSet(std::initializer_list<Key> keys) : OrderedSet(keys.begin(), keys.end()) {}
    OrderedSet(const OrderedSet& other) : OrderedSet(other.begin(), other.end()) {}
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) { return *this = OrderedSet(other); }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    // Gives constant iterators only: a key changed in place would no longer match its copy in the
    // table.
    iterator begin() const { return m_Keys.begin(); }
    iterator end() const { return m_Keys.end(); }
    std::size_t size() const { return m_Keys.size(); }
    bool empty() const { return m_Keys.empty(); }
    bool contains(const Key& key) const { return m_Index.contains(key); }

    std::pair<iterator, bool> insert(const Key& key) {
        // One lookup both finds the key and makes its slot. A new slot holds a blank iterator
        // until the list has taken the key.
        const auto [entry, isNew] = m_Index.try_emplace(key);
        if (isNew)
            entry->second = m_Keys.insert(end(), key);
        return {entry->second, isNew};
    }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first)
            insert(*first);
    }

    iterator erase(iterator key) {
        // The table goes first, as `*key` is gone once the list has erased it.
        m_Index.erase(*key);
        return m_Keys.erase(key);
    }
    std::size_t erase(const Key& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end())
            return 0;
        // The iterator is passed by value, since the call erases the very slot that holds it.
        erase(found->second);
        return 1;
    }
    void clear() {
        m_Index.clear();
        m_Keys.clear();
    }

private:
    std::list<Key> m_Keys;
    std::unordered_map<Key, iterator, Hash> m_Index;
};

} // namespace Engine
