/*
 * Checks that freed blocks are kept and given to the next request of their size, for single
 * objects through Recycled and for containers through RecycledAllocator. Reuse shows in equal
 * addresses and in the count of kept blocks, which is compared with a reading from the same test
 * because it need not start at zero.
 */
#include "engine/core/Recycled.h"
#include "engine/core/Ptr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Engine {
namespace {

struct Hit : Object, Recycled {
    int Damage = 0;
    explicit Hit(int damage) : Damage(damage) {}
};

// Inherits the recycling from Hit but is at least 200 bytes larger, so a block freed by a Hit
// cannot hold it.
struct HeavyHit final : Hit {
    HeavyHit() : Hit(100) {}
    char Payload[200] = {};
};

// The payload alone is one byte over the limit, whatever the bases add.
struct Huge final : Object, Recycled {
    char Payload[Recycled::LARGEST + 1] = {};
};

TEST(Recycled, AFreedBlockIsTakenByTheNextInstanceOfItsSize) {
    Ptr<Hit> first = Make<Hit>(1);
    const void* block = first.Get();
    // Read while the first object still holds its block, so freeing it adds one and reusing it
    // returns to this number.
    const std::size_t kept = Recycled::KeptBlockCount();
    first = nullptr;
    EXPECT_EQ(Recycled::KeptBlockCount(), kept + 1);

    // A derived class of another size keeps to its own list.
    const Ptr<HeavyHit> heavy = Make<HeavyHit>();
    EXPECT_NE(static_cast<const void*>(heavy.Get()), block);
    EXPECT_EQ(Recycled::KeptBlockCount(), kept + 1);

    const Ptr<Hit> second = Make<Hit>(2);
    EXPECT_EQ(static_cast<const void*>(second.Get()), block);
    EXPECT_EQ(second->Damage, 2);
    EXPECT_EQ(Recycled::KeptBlockCount(), kept);
}

TEST(Recycled, ABlockAboveTheLargestGoesStraightBack) {
    const std::size_t kept = Recycled::KeptBlockCount();
    Make<Huge>();
    EXPECT_EQ(Recycled::KeptBlockCount(), kept);
}

TEST(Recycled, AContainerReservedLargeTakesTheBlockThatTheLastOneLeft) {
    struct Entry {
        int Key = 0;
        char Payload[92] = {};
    };
    using Entries = std::vector<Entry, RecycledAllocator<Entry>>;
    const std::size_t kept = Recycled::KeptBlockCount();
    const void* block = nullptr;
    {
        Entries first;
        // 16 entries of 96 bytes ask for one block of 1536, and the push below fits in it without
        // growing.
        first.reserve(16);
        first.push_back({.Key = 1});
        block = first.data();
    }
    EXPECT_EQ(Recycled::KeptBlockCount(), kept + 1);

    Entries second;
    second.reserve(16);
    EXPECT_EQ(static_cast<const void*>(second.data()), block);
    EXPECT_EQ(Recycled::KeptBlockCount(), kept);
    // Growing past the reserve gives the old block back and takes a larger one, as any container does.
    second.resize(17);
    EXPECT_EQ(Recycled::KeptBlockCount(), kept + 1);
}

TEST(Recycled, AContainerOfOverAlignedElementsKeepsTheirAlignmentAndItsBlock) {
    struct alignas(64) Line {
        float Values[12] = {};
    };
    using Lines = std::vector<Line, RecycledAllocator<Line>>;
    const std::size_t kept = Recycled::KeptBlockCount();
    const void* first = nullptr;
    {
        // The 48 bytes of floats are padded to 64 by the alignment, so 15 elements take 960 bytes.
        Lines lines(15);
        first = lines.data();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines.data()) % alignof(Line), 0u);
        lines.back().Values[11] = 1;
    }
    EXPECT_EQ(Recycled::KeptBlockCount(), kept + 1);
    const Lines again(15);
    EXPECT_EQ(static_cast<const void*>(again.data()), first);
    EXPECT_EQ(Recycled::KeptBlockCount(), kept);
}

// A class aligned past 16 bytes gets its alignment, which a block of its size alone would not give, and the same
// block again after it is freed.
TEST(Recycled, AnOverAlignedInstanceKeepsItsAlignmentAndItsBlock) {
    struct alignas(64) Lined final : Object, Recycled {
        int Count = 0;
    };
    const std::size_t kept = Recycled::KeptBlockCount();
    std::vector<Ptr<Lined>> made;
    // Several are held at once, since a single block might lie on a 64-byte boundary by chance.
    for (int i = 0; i < 4; ++i) {
        made.push_back(Make<Lined>());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made.back().Get()) % alignof(Lined), 0u);
        made.back()->Count = i;
    }
    const void* last = made.back().Get();
    // Only the last one is freed, so its block is the one the next instance must get.
    made.pop_back();
    EXPECT_EQ(Recycled::KeptBlockCount(), kept + 1);
    const Ptr<Lined> again = Make<Lined>();
    EXPECT_EQ(static_cast<const void*>(again.Get()), last);
    EXPECT_EQ(Recycled::KeptBlockCount(), kept);
}

} // namespace
} // namespace Engine
