#pragma once

#include "engine/physics/Physics.h"

namespace Engine::Geometry {

/// Routes the collision library's allocations through a heap that keeps the small blocks it is given back, by size,
/// and hands them out again: a collider switched off and on takes its tree node from what the last one left, so that
/// a world takes nothing new from the system once it has held the most colliders at once. Call it before anything
/// makes an object of the library, which frees through the heap that was set when it allocated; later calls do
/// nothing. Any thread may allocate and free.
void UseLibraryHeap();

/// Gives the kept blocks back to the system. Blocks the library still holds stay its own.
void ReleaseKeptBlocks();

Physics::LibraryMemory LibraryHeapUse();

} // namespace Engine::Geometry
