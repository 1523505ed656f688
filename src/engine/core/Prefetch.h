#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// The size of a line of the processor's cache.
inline constexpr std::size_t CACHE_LINE = 64;

/// Asks the memory for the lines that hold these bytes, ahead of their reads, so that the misses of several objects
/// overlap rather than come one after another. A hint alone: it reads nothing, so a null or stale address is harmless.
inline void PrefetchBytes(const void* address, std::size_t bytes) {
    if (!address || bytes == 0)
        return;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(address) & ~(CACHE_LINE - 1);
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(address) + bytes - 1) & ~(CACHE_LINE - 1);
    for (std::uintptr_t line = first; line <= last; line += CACHE_LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// The lines of the whole object.
template <class T>
void PrefetchObject(const T* object) {
    PrefetchBytes(object, sizeof(T));
}

/// The addresses of lines that a step will read, for a pass to ask for them together ahead of it. A fixed number, so
/// that asking costs few instructions; what is unused repeats an address in use.
using PrefetchBatch = std::array<const void*, 12>;

template <std::size_t N>
void Prefetch(const std::array<const void*, N>& batch) {
    for (const void* line : batch)
        __builtin_prefetch(line);
}

/// Only the line that the object starts on.
inline void PrefetchLine(const void* address) {
    __builtin_prefetch(address);
}

} // namespace Engine
