#include "support/engine/Memory.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#else
#include <malloc.h>
#endif

namespace Testing {

std::size_t AllocatedBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 counts = mallinfo2();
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

} // namespace Testing
