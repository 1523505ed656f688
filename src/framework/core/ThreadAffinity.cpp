/*
 * Turns a 32-bit mask into the system's processor set and applies it to the calling thread, either
 * returning the error number or logging it.
 */
#include "framework/core/ThreadAffinity.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

#include <cerrno>
#include <sched.h>

namespace Nivora::ThreadAffinity {

int setThreadAffinityMask(std::uint32_t mask) {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    for (int processor = 0; processor < std::numeric_limits<std::uint32_t>::digits; ++processor) {
        // Mask 0x5 selects processors 0 and 2; mask 0 selects none, which the kernel refuses with
        // EINVAL.
        if ((mask >> processor & 1) != 0)
            CPU_SET(processor, &processors);
    }
    constexpr pid_t CALLING_THREAD = 0;
    // The call itself reports failure only as -1, so the reason is taken from errno at once.
    return sched_setaffinity(CALLING_THREAD, sizeof processors, &processors) == 0 ? 0 : errno;
}

void SetMask(std::uint32_t mask) {
    if (const int error = setThreadAffinityMask(mask))
        EngineLog::Error(Format("Error in the syscall setaffinity: mask={0}=0x{0:x} err={1}=0x{1:x}", mask, error));
}

} // namespace Nivora::ThreadAffinity
