#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace Engine {

/// A base that gives a class, and every class derived from it, memory that is used again: a freed instance's block
/// goes to a list of its size, and the next instance of that size takes it from there. Objects that are made and
/// dropped many times a frame (a landed hit, its damage) then allocate nothing once the frame has been seen. Blocks
/// up to `LARGEST` bytes are kept, per thread, until the thread ends; larger ones go to the ordinary allocator.
/// Under the address sanitizer a kept block is poisoned, so a use after free is still caught.
///
/// A block over a kilobyte from the ordinary allocator first sorts all its recently freed small blocks, which costs
/// thousands of instructions and touches each of them: a large object made once per actor (the actor, its module
/// slots) is kept here for that reason too.
class Recycled {
public:
    static constexpr std::size_t LARGEST = 4096;

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    /// For a class aligned past the ordinary 16 bytes: the block takes its alignment more and keeps where it begins
    /// just before the object, as RecycledAllocator's blocks do.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

    /// The blocks kept on this thread, for tests.
    static std::size_t KeptBlockCount();
};

/// A container's memory from the same lists, for a container that is filled once per object and reserved large. A
/// block for elements aligned past the ordinary 16 bytes takes their alignment more and keeps where it begins just
/// before the first element: the ordinary allocator's aligned blocks never come from its quick lists.
template <class T>
struct RecycledAllocator {
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if constexpr (!IS_OVER_ALIGNED) {
            return static_cast<T*>(Recycled::operator new(count * sizeof(T)));
        } else {
            auto* block = static_cast<std::byte*>(Recycled::operator new(count * sizeof(T) + alignof(T)));
            // A block is aligned to 16 bytes, so at least that much lies between it and the first element.
            std::byte* first = block + alignof(T) - reinterpret_cast<std::uintptr_t>(block) % alignof(T);
            std::memcpy(first - sizeof block, &block, sizeof block);
            return reinterpret_cast<T*>(first);
        }
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        if constexpr (!IS_OVER_ALIGNED) {
            Recycled::operator delete(memory, count * sizeof(T));
        } else {
            std::byte* block = nullptr;
            std::memcpy(&block, reinterpret_cast<std::byte*>(memory) - sizeof block, sizeof block);
            Recycled::operator delete(block, count * sizeof(T) + alignof(T));
        }
    }

    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr bool IS_OVER_ALIGNED = alignof(T) > alignof(std::max_align_t);
};

} // namespace Engine
