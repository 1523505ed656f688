#include "support/engine/Memory.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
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

} // namespace Testing
