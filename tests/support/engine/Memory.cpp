/*
 * Answers questions about the heap from the address sanitizer when the build has it, and otherwise
 * from glibc's own figures or with a plain "not available". Allocation counting rests on a hook
 * that raises one atomic counter shared by all threads.
 */
#include "support/engine/Memory.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#else
#include <malloc.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace Testing {
namespace {

#if __has_feature(address_sanitizer)
std::atomic<std::size_t> allocations = 0;

// Runs inside each allocation, so it must not allocate itself. Relaxed order is enough, as no
// other data depends on the count.
void CountAllocation(const volatile void* /*pointer*/, std::size_t /*size*/) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

void IgnoreFree(const volatile void* /*pointer*/) {}
#endif

} // namespace

std::size_t AllocatedBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 counts = mallinfo2();
    // Large blocks that malloc maps directly are missing from uordblks and are counted in hblkhd.
    return counts.uordblks + counts.hblkhd;
#endif
}

bool PrintHeapProfile() {
#if __has_feature(address_sanitizer)
    // The share of the allocated bytes that a profile covers, in percent, and the most stacks that it names.
    constexpr std::size_t HEAP_PROFILE_PERCENT = 100;
    constexpr std::size_t HEAP_PROFILE_STACKS = 400;
    __sanitizer_print_memory_profile(HEAP_PROFILE_PERCENT, HEAP_PROFILE_STACKS);
    return true;
#else
    return false;
#endif
}

bool CountsAllocations() {
#if __has_feature(address_sanitizer)
    // Being static, this installs the hooks just once, even when several threads call.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    if (!installed) {
        std::fputs("the allocation hooks could not be installed\n", stderr);
        std::abort();
    }
    return true;
#else
    return false;
#endif
}

std::size_t AllocationCount() {
#if __has_feature(address_sanitizer)
    // The first call may itself start the count, so compare two readings.
    if (CountsAllocations())
        return allocations.load(std::memory_order_relaxed);
#endif
    return 0;
}

} // namespace Testing
