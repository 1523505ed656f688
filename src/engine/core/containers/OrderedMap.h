/*
 * Keeps the entries in a linked list, which gives the order, and a hash table from each key to its
 * list iterator, which gives the lookup. Adding, erasing and clearing change both, so that a key
 * is in the table exactly when its entry is in the list. List iterators outlast changes to other
 * entries, which is what lets the table store them.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A hash map that iterates in the order of insertion, spelled like the standard maps.
/// An entry stays where it is in memory until it is erased.
template <class Key, class Mapped, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
    // Built entry by entry, since a copied table would hold iterators into the other map's list.
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    // Moving hands over the list's nodes, so the iterators in the table go on pointing at the same
    // entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    bool contains(const Key& key) const { return m_Index.contains(key); }
    iterator find(const Key& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    Mapped& at(const Key& key) { return m_Index.at(key)->second; }
    const Mapped& at(const Key& key) const { return m_Index.at(key)->second; }
    Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator found = find(key); found != end())
            return {found, false};
        // Builds the mapped value in place, with no copy or move of it. Without arguments it is
        // value-initialised, as `operator[]` relies on.
        const iterator added = m_Entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                                 std::forward_as_tuple(std::forward<Args>(args)...));
        m_Index.emplace(key, added);
        return {added, true};
    }

    iterator erase(const_iterator entry) {
        // Goes before the list, because the key passed here lies in the entry that the next line
        // frees.
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }
    std::size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end())
            return 0;
        erase(found);
        return 1;
    }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

private:
    // The first of two entries with one key counts: {{1, 5}, {1, 6}} leaves the 5.
    void InsertAll(const auto& entries) {
        for (const auto& [key, mapped] : entries)
            try_emplace(key, mapped);
    }

    std::list<value_type> m_Entries;
    std::unordered_map<Key, iterator, Hash> m_Index;
};

} // namespace Engine
