#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {

/// Where a class's `T` part lies within its complete object, remembered per dynamic class.
struct CastCacheEntry {
    static constexpr std::ptrdiff_t NONE = std::numeric_limits<std::ptrdiff_t>::min();

    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = NONE;
};

inline constexpr std::size_t CAST_CACHE_SIZE = 64;

inline std::size_t CastCacheSlot(const std::type_info& type) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(&type) >> 4) % CAST_CACHE_SIZE;
}

template <class T>
thread_local std::array<CastCacheEntry, CAST_CACHE_SIZE> castCache;

} // namespace Detail

/// What `dynamic_cast<T*>(object)` gives, for loops that ask it of the same few classes again and again: the runtime's
/// cast compares class names across libraries on every call, this remembers the answer per dynamic class. `T` must be
/// an unambiguous public base of the classes it meets, or none of theirs. Allocates nothing; each thread keeps its own
/// answers. Classes from a library that is later unloaded must not be cast with it.
template <class T, class From>
T* CachedCast(From* object) {
    if (!object) {
        return nullptr;
    }
    const std::type_info& type = typeid(*object);
    auto* const complete = static_cast<char*>(const_cast<void*>(dynamic_cast<const void*>(object)));
    Detail::CastCacheEntry& entry = Detail::castCache<T>[Detail::CastCacheSlot(type)];
    if (entry.type != &type) {
        T* const cast = dynamic_cast<T*>(object);
        entry.type = &type;
        entry.offset = cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - complete
                            : Detail::CastCacheEntry::NONE;
        return cast;
    }
    return entry.offset == Detail::CastCacheEntry::NONE ? nullptr : reinterpret_cast<T*>(complete + entry.offset);
}

} // namespace Engine
