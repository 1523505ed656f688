#pragma once

namespace Velk {

namespace DictionaryUtility {

template <class Map>
void AddNoOverride(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.try_emplace(key, std::move(value));
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue = {}) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : defaultValue;
}

} // namespace DictionaryUtility

namespace DictionaryExtension {

using DictionaryUtility::GetValueOrDefault;

/// The stored value; for an absent key, factory(key) is stored first.
template <class Map, class Factory>
typename Map::mapped_type& GetValueOrAddDefault(Map& map, const typename Map::key_type& key, Factory&& factory) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : map.emplace(key, factory(key)).first->second;
}

template <class Map>
typename Map::mapped_type& GetValueOrAddNew(Map& map, const typename Map::key_type& key) {
    return map[key];
}

} // namespace DictionaryExtension

namespace HashSetExtensions {

/// Adds or removes a value, and tells whether the set changed.
template <class HashSet>
bool Set(HashSet& set, const typename HashSet::value_type& value, bool add) {
    return add ? set.insert(value).second : set.erase(value) > 0;
}

} // namespace HashSetExtensions

} // namespace Velk
