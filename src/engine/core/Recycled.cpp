#include "engine/core/Recycled.h"

#include "engine/core/Poison.h"

#include <array>
#include <new>

namespace Engine {

namespace {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t CLASS_COUNT = Recycled::LARGEST / GRAIN;

struct FreeBlock {
    FreeBlock* Next;
};

/// One list of free blocks per size class. Plain data, so that it stays readable while the thread ends.
struct FreeLists {
    std::array<FreeBlock*, CLASS_COUNT> Heads{};
    std::size_t Count = 0;
    /// Set once the thread is to let go of its blocks when it ends, before the first block is kept.
    bool Opened = false;
    /// Set once the thread has let go of its blocks: from then on, memory goes straight back.
    bool Closed = false;

    FreeBlock* Pop(std::size_t index) {
        FreeBlock* block = Heads[index];
        if (!block)
            return nullptr;
        VELK_UNPOISON(block, (index + 1) * GRAIN);
        Heads[index] = block->Next;
        --Count;
        return block;
    }

    void Push(std::size_t index, void* memory) {
        auto* block = static_cast<FreeBlock*>(memory);
        block->Next = Heads[index];
        Heads[index] = block;
        ++Count;
        VELK_POISON(block, (index + 1) * GRAIN);
    }

    void Close() {
        for (std::size_t index = 0; index < CLASS_COUNT; ++index) {
            while (FreeBlock* block = Pop(index))
                ::operator delete(block);
        }
        Closed = true;
    }
};

// Reached at a fixed offset from the thread, without a call into the loader: the engine is loaded with the program.
[[gnu::tls_model("initial-exec")]] thread_local FreeLists lists;

/// Frees the thread's blocks when it ends.
struct Closer {
    Closer() = default;
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    ~Closer() { lists.Close(); }
};

FreeLists& Lists() {
    [[gnu::tls_model("initial-exec")]] thread_local Closer closer;
    lists.Opened = true;
    return lists;
}

/// The first block that the thread keeps, apart from the quick path, which then saves no registers for the call.
[[gnu::noinline, gnu::cold]] void OpenAndPush(std::size_t index, void* memory) {
    Lists().Push(index, memory);
}

std::size_t ClassOf(std::size_t size) {
    return (size + GRAIN - 1) / GRAIN - 1;
}

} // namespace

void* Recycled::operator new(std::size_t size) {
    if (size == 0 || size > LARGEST)
        return ::operator new(size);
    const std::size_t index = ClassOf(size);
    // A thread that kept no block yet has none to give.
    if (FreeBlock* block = lists.Closed ? nullptr : lists.Pop(index))
        return block;
    return ::operator new((index + 1) * GRAIN);
}

void Recycled::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory)
        return;
    if (size == 0 || size > LARGEST || lists.Closed) {
        ::operator delete(memory);
        return;
    }
    if (!lists.Opened) [[unlikely]] {
        OpenAndPush(ClassOf(size), memory);
        return;
    }
    lists.Push(ClassOf(size), memory);
}

void* Recycled::operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    auto* block = static_cast<std::byte*>(operator new(size + align));
    // A block is aligned to 16 bytes, so at least that much lies between it and the object.
    std::byte* object = block + align - reinterpret_cast<std::uintptr_t>(block) % align;
    std::memcpy(object - sizeof block, &block, sizeof block);
    return object;
}

void Recycled::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    if (!memory)
        return;
    std::byte* block = nullptr;
    std::memcpy(&block, static_cast<std::byte*>(memory) - sizeof block, sizeof block);
    operator delete(block, size + static_cast<std::size_t>(alignment));
}

std::size_t Recycled::KeptBlockCount() {
    return Lists().Count;
}

} // namespace Engine
