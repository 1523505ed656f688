#include "engine/core/ChangeSerial.h"

#include <atomic>

namespace Engine {

std::uint64_t ChangeSerial::Next() {
    // Never reset: a serial handed out before a process reset may still be kept.
    static std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Engine
