#pragma once

#include <algorithm>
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

/// Two places for each of 32 sets of classes, so that two classes met by turns keep their answers.
inline constexpr std::size_t CAST_CACHE_WAYS = 2;
inline constexpr int CAST_CACHE_SET_BITS = 5;
inline constexpr std::size_t CAST_CACHE_SIZE = CAST_CACHE_WAYS << CAST_CACHE_SET_BITS;

/// The first place of the class's set. The runtime's class records lie close together and alike in their low bits,
/// so the address is spread by Fibonacci hashing.
inline std::size_t CastCacheSet(const std::type_info& type) {
    constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15u;
    const std::uint64_t spread = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type)) * GOLDEN_RATIO;
    return static_cast<std::size_t>(spread >> (64 - CAST_CACHE_SET_BITS)) * CAST_CACHE_WAYS;
}

// Reached at a fixed offset from the thread, without a call into the loader: the libraries that cast are loaded with
// the program, never opened later.
template <class T>
[[gnu::tls_model("initial-exec")]] thread_local std::array<CastCacheEntry, CAST_CACHE_SIZE> castCache;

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
    Detail::CastCacheEntry* const set = &Detail::castCache<T>[Detail::CastCacheSet(type)];
    for (std::size_t way = 0; way < Detail::CAST_CACHE_WAYS; ++way) {
        if (set[way].type == &type) {
            const std::ptrdiff_t offset = set[way].offset;
            return offset == Detail::CastCacheEntry::NONE ? nullptr : reinterpret_cast<T*>(complete + offset);
        }
    }
    T* const cast = dynamic_cast<T*>(object);
    // The newest answer takes the first place; the one it displaces moves on, and the oldest is forgotten.
    std::copy_backward(set, set + Detail::CAST_CACHE_WAYS - 1, set + Detail::CAST_CACHE_WAYS);
    set[0].type = &type;
    set[0].offset = cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - complete
                         : Detail::CastCacheEntry::NONE;
    return cast;
}

} // namespace Engine
