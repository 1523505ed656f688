#pragma once

#include <cstdint>

namespace Engine {

/// Counts up whenever a component is added to or removed from any scene object, so that what a component found among
/// its object's components can be kept until this differs from its reading.
std::uint64_t ComponentChanges();

} // namespace Engine
