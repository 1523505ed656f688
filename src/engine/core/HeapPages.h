#pragma once

#include <cstddef>

namespace Engine {

/// Room for a scene's worth of objects, characters and records.
inline constexpr std::size_t SCENE_HEAP_BYTES = std::size_t{256} << 20;

/// Lays the next `bytes` of the process heap on transparent huge pages, where the system offers them, before anything
/// is placed there. A scene is made of many small objects spread over the heap, and a crowd of characters reads a few
/// hundred of them each per frame: on ordinary pages most of those reads also miss the address translation caches,
/// and the cost grows faster than the crowd. The room stays with the heap: the system's huge pages are taken only as
/// it is used, and it is not handed back. Call once, first thing at start. Does nothing where the allocator is not
/// the C library's, as under the address sanitizer, or where huge pages cannot be asked for.
void ReserveHeapOnHugePages(std::size_t bytes = SCENE_HEAP_BYTES);

} // namespace Engine
