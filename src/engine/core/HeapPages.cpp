#include "engine/core/HeapPages.h"

#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace Engine {

#if defined(__GLIBC__) && !__has_feature(address_sanitizer)

namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
/// Blocks this large come from the heap rather than from a mapping of their own once the threshold is at its
/// highest, and their headers touch only a page every so many huge pages, which would otherwise stay small.
constexpr std::size_t BLOCK = std::size_t{16} << 20;
/// The C library's highest threshold for serving a block from the heap, where its own adjustment ends up in a
/// program that frees large blocks.
constexpr int MOST_HEAP_BLOCK = 32 << 20;

} // namespace

void ReserveHeapOnHugePages(std::size_t bytes) {
    static bool isReserved = false;
    if (std::exchange(isReserved, true) || bytes < BLOCK)
        return;
    mallopt(M_MMAP_THRESHOLD, MOST_HEAP_BLOCK);
    const std::size_t count = bytes / BLOCK;
    std::vector<void*> blocks(count);
    for (void*& block : blocks)
        block = std::malloc(BLOCK);
    if (std::ranges::find(blocks, nullptr) == blocks.end()) {
        const auto [lowest, highest] = std::ranges::minmax(blocks);
        const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(lowest) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
        const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(highest) + BLOCK) & ~(HUGE_PAGE - 1);
        // Blocks side by side, as the heap gives them: not blocks mapped apart, whose gaps are not the heap's.
        if (to > from && to - from < count * BLOCK + HUGE_PAGE)
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
    // The highest block stays, so that the heap does not give the room below it back to the system when the rest
    // are freed.
    const auto kept = std::ranges::max_element(blocks);
    for (auto block = blocks.begin(); block != blocks.end(); ++block)
        if (block != kept)
            std::free(*block);
}

#else

void ReserveHeapOnHugePages(std::size_t) {}

#endif

} // namespace Engine
