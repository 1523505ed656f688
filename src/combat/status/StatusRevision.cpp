/*
 * Holds the one counter behind Current and Raise; it starts above 0.
 */
#include "combat/status/StatusRevision.h"

namespace Velk::StatusRevision::Detail {

std::uint64_t revision = 1;

} // namespace Velk::StatusRevision::Detail
