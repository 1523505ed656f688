#include "actors/assembly/VelkRandom.h"
#include "engine/core/Clock.h"

namespace Velk {
namespace {

TEST(VelkRandomTest, AFloatStaysBelowOneEvenFromTheLargestOutput) {
    // The state before the generator's largest output, 0xFFFFFFFF.
    constexpr std::uint32_t BEFORE_LARGEST = 0x5E6CFCE7;
    VelkRandom random(BEFORE_LARGEST);
    EXPECT_LT(random.Float(), 1.0f);
    EXPECT_EQ(random.Seed(), 0xFFFFFFFFu);
    random.SetSeed(static_cast<int32_t>(BEFORE_LARGEST));
    EXPECT_EQ(random.Int(), -1) << "the raw value is the largest one";
}

TEST(VelkRandomTest, AFloatRangeNeverReachesItsMaximumEvenFromTheLargestOutput) {
    constexpr std::uint32_t BEFORE_LARGEST = 0x5E6CFCE7;
    const std::pair<float, float> ranges[] = {{0, 1}, {2, 3}, {-1, 1}, {5, 4}};
    for (const auto& [min, max] : ranges) {
        VelkRandom random(BEFORE_LARGEST);
        const float value = random.Range(min, max);
        EXPECT_NE(value, max) << min << " to " << max;
        EXPECT_LE(std::abs(value - min), std::abs(max - min)) << value;
    }
}

// Tests run on a virtual clock that reads 0 before the first frame, as a replay's does: a source seeded then still
// draws, rather than giving 0 for ever.
TEST(VelkRandomTest, ASourceSeededWhileTheClockReadsZeroStillDraws) {
    ASSERT_EQ(Engine::Clock::RealTime(), 0);
    VelkRandom random;
    EXPECT_NE(random.Seed(), 0u);
    EXPECT_NE(random.Int(), 0);
    EXPECT_NE(random.Int(), 0);
}

} // namespace
} // namespace Velk
