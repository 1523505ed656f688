#pragma once

#include <cstddef>

namespace Engine {

/// A base that gives a class, and every class derived from it, memory that is used again: a freed instance's block
/// goes to a list of its size, and the next instance of that size takes it from there. Objects that are made and
/// dropped many times a frame (a landed hit, its damage) then allocate nothing once the frame has been seen. Blocks
/// up to `LARGEST` bytes are kept, per thread, until the thread ends; larger ones go to the ordinary allocator.
/// Under the address sanitizer a kept block is poisoned, so a use after free is still caught.
class Recycled {
public:
    static constexpr std::size_t LARGEST = 1024;

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    /// The blocks kept on this thread, for tests.
    static std::size_t KeptBlockCount();
};

} // namespace Engine
