#include "engine/core/Recycled.h"
#include "engine/core/Ptr.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Hit : Object, Recycled {
    int Damage = 0;
    explicit Hit(int damage) : Damage(damage) {}
};

struct HeavyHit final : Hit {
    HeavyHit() : Hit(100) {}
    char Payload[200] = {};
};

struct Huge final : Object, Recycled {
    char Payload[Recycled::LARGEST + 1] = {};
};

TEST(Recycled, AFreedBlockIsTakenByTheNextInstanceOfItsSize) {
    Ptr<Hit> first = Make<Hit>(1);
    const void* block = first.Get();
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

} // namespace
} // namespace Engine
