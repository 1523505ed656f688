/*
 * Pins the draws of SubtractiveRandom for fixed seeds, and checks the ends of Random's ranges and
 * that equal seeds repeat.
 */
#include "engine/core/random/Random.h"

#include "engine/core/Error.h"
#include "engine/core/random/SubtractiveRandom.h"

namespace Engine {
namespace {

std::vector<int> Draw(std::int32_t seed, int max) {
    SubtractiveRandom random(seed);
    std::vector<int> draws(5);
    std::ranges::generate(draws, [&] { return random.Next(max); });
    return draws;
}

TEST(SubtractiveRandom, KeepsTheSequenceThatDungeonsRelyOn) {
    EXPECT_THAT(Draw(0, 5), testing::ElementsAre(3, 4, 3, 2, 1));
    // A seed and its negative draw alike; INT32_MIN, whose negative does not fit, draws as
    // INT32_MAX.
    EXPECT_EQ(Draw(-1, INT32_MAX), Draw(1, INT32_MAX));
    EXPECT_EQ(Draw(INT32_MIN, INT32_MAX), Draw(INT32_MAX, INT32_MAX));
    EXPECT_THROW(SubtractiveRandom(0).Next(1, 0), ArgumentException);
}

TEST(Random, RangesKeepTheirEndsUnderAReplacedSource) {
    // At 1.0 whole ranges stop one short of their second end, in either direction, while the float
    // range reaches it.
    Random::SetSource([] { return 1.0; });
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(5, 2), 3);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5);

    Random::Seed(7);
    const Vector3 first = Random::OnUnitSphere();
    Random::Seed(7);
    EXPECT_EQ(Random::OnUnitSphere(), first);
    EXPECT_NEAR(first.Magnitude(), 1, 1e-5);
}

} // namespace
} // namespace Engine
