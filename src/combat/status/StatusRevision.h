#pragma once

#include <cstdint>

namespace Velk::StatusRevision {

namespace Detail {
extern std::uint64_t revision;
} // namespace Detail

/// Raised by every change of a value that a character keeps worked out: its speed totals, made of a status's rates,
/// a status effect's buffs, an extra-status module's contribution, and which status, status effects and extra status
/// a character has, and whether its passive skills are none; and whether its status has body parts to aim at. A reader
/// that keeps a total works it out again once the number has moved. Only equality carries meaning, so the number is
/// never reset; 0 is never current.
inline std::uint64_t Current() {
    return Detail::revision;
}
inline void Raise() {
    ++Detail::revision;
}

} // namespace Velk::StatusRevision
