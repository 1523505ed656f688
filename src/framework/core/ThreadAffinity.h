#pragma once

#include <cstdint>

namespace Nivora::ThreadAffinity {

/// Pins the calling thread to the processors whose bits are set. Returns 0 or the system's error number.
int setThreadAffinityMask(std::uint32_t mask);

/// The same, with a failure logged.
void SetMask(std::uint32_t mask);

} // namespace Nivora::ThreadAffinity
