#include "engine/physics/private/LibraryHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Engine::Geometry {
namespace {

/// Sizes are kept in steps of this many bytes, which is also the alignment that every block has.
constexpr std::size_t GRAIN = 16;
/// Larger blocks, and those aligned further, go back to the system when they are freed: the library asks for them
/// seldom, for arrays that grow.
constexpr std::size_t LARGEST_KEPT = 256;
constexpr std::size_t SIZE_CLASSES = LARGEST_KEPT / GRAIN;
/// The size class of a block that is not kept.
constexpr std::uint32_t NOT_KEPT = ~0u;

/// Lies just before the memory handed out.
struct alignas(GRAIN) Header {
    /// What the system handed out.
    void* start;
    std::uint32_t sizeClass;
};
static_assert(sizeof(Header) == GRAIN);

/// A kept block, linked through the memory that the library used.
struct KeptBlock {
    KeptBlock* next;
};

/// Physics runs on the main thread, so that the lock is all but never contended: taking it costs two atomic operations
/// and no call. It is held for a few instructions, never over a call to the system.
class SpinLock {
public:
    void lock() {
        while (m_IsLocked.exchange(true, std::memory_order_acquire)) {
            while (m_IsLocked.load(std::memory_order_relaxed)) {
            }
        }
    }
    void unlock() { m_IsLocked.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_IsLocked = false;
};

struct Heap {
    SpinLock lock;
    std::array<KeptBlock*, SIZE_CLASSES> kept{};
    Physics::LibraryMemory use;
};

/// Never destroyed before what the library frees at exit, being constant-initialised.
constinit Heap heap;

Header& HeaderOf(void* memory) {
    return *(static_cast<Header*>(memory) - 1);
}

/// Memory of `size` bytes on the alignment, its header before it; null when the system has none.
void* TakeFromSystem(std::size_t size, std::size_t alignment, std::uint32_t sizeClass) {
    // The header takes a whole alignment, so that what follows it is aligned too.
    const std::size_t lead = std::max(alignment, GRAIN);
    void* start = std::aligned_alloc(lead, lead + (size + lead - 1) / lead * lead);
    if (!start) {
        return nullptr;
    }
    void* memory = static_cast<std::byte*>(start) + lead;
    HeaderOf(memory) = {start, sizeClass};
    const std::scoped_lock locked(heap.lock);
    ++heap.use.blocksTaken;
    ++heap.use.blocksHeld;
    return memory;
}

void* Allocate(std::size_t size, int alignment) {
    const auto align = static_cast<std::size_t>(std::max(alignment, 1));
    if (size > LARGEST_KEPT || align > GRAIN) {
        return TakeFromSystem(size, align, NOT_KEPT);
    }
    const auto sizeClass = static_cast<std::uint32_t>(size == 0 ? 0 : (size - 1) / GRAIN);
    {
        const std::scoped_lock locked(heap.lock);
        if (KeptBlock* block = heap.kept[sizeClass]) {
            heap.kept[sizeClass] = block->next;
            --heap.use.blocksKept;
            ++heap.use.blocksHeld;
            return block;
        }
    }
    return TakeFromSystem((sizeClass + 1) * GRAIN, GRAIN, sizeClass);
}

void Free(void* memory) {
    if (!memory) {
        return;
    }
    const Header header = HeaderOf(memory);
    if (header.sizeClass == NOT_KEPT) {
        {
            const std::scoped_lock locked(heap.lock);
            --heap.use.blocksHeld;
        }
        std::free(header.start);
        return;
    }
    auto* block = static_cast<KeptBlock*>(memory);
    const std::scoped_lock locked(heap.lock);
    --heap.use.blocksHeld;
    block->next = heap.kept[header.sizeClass];
    heap.kept[header.sizeClass] = block;
    ++heap.use.blocksKept;
}

} // namespace

void UseLibraryHeap() {
    static const bool isSet = (btAlignedAllocSetCustomAligned(&Allocate, &Free), true);
    (void)isSet;
}

void ReleaseKeptBlocks() {
    std::array<KeptBlock*, SIZE_CLASSES> kept;
    {
        const std::scoped_lock locked(heap.lock);
        kept = std::exchange(heap.kept, {});
        heap.use.blocksKept = 0;
    }
    for (KeptBlock* first : kept) {
        while (KeptBlock* block = first) {
            first = block->next;
            std::free(HeaderOf(block).start);
        }
    }
}

Physics::LibraryMemory LibraryHeapUse() {
    const std::scoped_lock locked(heap.lock);
    return heap.use;
}

} // namespace Engine::Geometry
