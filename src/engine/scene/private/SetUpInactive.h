#pragma once

#include <cstddef>

namespace Engine::Detail {

/// How many scene objects are set up inactive, to be shown later. While there are none, which is most of the time,
/// nothing walks up a tree to learn whether a component joining it is created while it is inactive.
extern std::size_t setUpInactiveObjects;

} // namespace Engine::Detail
