/*
 * Checks the experience curve functions on a small record of grades: the sum needed for a level,
 * the level read back from a sum, and the level with its fraction. Each expected value follows by
 * hand from the curves that Curves() builds.
 */
#include "outgame/breeding/details/MountMonsterDataModelExtension.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using namespace MountMonsterDataModelExtension;

/// Grade 1 needs n² to reach level n; grade 2 needs nothing at all; grade 3 has no curve.
Ptr<MountMonsterDataModel> Curves() {
    return Record<MountMonsterDataModel>(R"({"GradeDependences": [
        {"Grade": 1, "RequiredExpExponent": 2, "RequiredExpConstant": 0},
        {"Grade": 2, "RequiredExpExponent": 0, "RequiredExpConstant": -1}]})");
}

TEST(MountMonsterDataModelExtension, SumsTheCurveFromLevelOneAndReadsTheLevelBackFromExperience) {
    const auto data = Curves();
    EXPECT_EQ(CalcNeedExpFromInit(*data, 0, 1), 0);
    EXPECT_EQ(CalcNeedExpFromInit(*data, 1, 1), 0);
    EXPECT_EQ(CalcNeedExpFromInit(*data, 3, 1), 4 + 9);
    EXPECT_EQ(CalcNeedExpFromInit(*data, 5, 3), std::numeric_limits<int32_t>::max()) << "no curve: it saturates";

    // A level is reached only once its sum is exceeded: 13 is exactly the 4 + 9 of level 3 and
    // still reads as 2, while 14 reads as 3.
    const struct {
        int exp, level;
    } levels[] = {{0, 0}, {-3, 0}, {1, 1}, {4, 1}, {5, 2}, {13, 2}, {14, 3}};
    for (const auto& c : levels)
        EXPECT_EQ(CalcLevelFromExp(*data, c.exp, 1), c.level) << c.exp;

    // 8 is 4 past the sum of level 2, and level 3 costs 9.
    EXPECT_FLOAT_EQ(NormalizeExpToLevelRate(*data, 8, 1, -1), 2 + 4.0f / 9);
    EXPECT_FLOAT_EQ(NormalizeExpToLevelRate(*data, 4, 1, -1), 2.0f) << "on a threshold from below";
    EXPECT_FLOAT_EQ(NormalizeExpToLevelRate(*data, 4, 1, 2), 2.0f) << "and from above";
}

TEST(MountMonsterDataModelExtension, ACurveThatCostsNothingEndsTheSearchAndAddsNoFraction) {
    const auto data = Curves();
    // Each level costs n^0 - 1 = 0, so experience never runs out and the search needs an end of
    // its own.
    EXPECT_GT(CalcLevelFromExp(*data, 10, 2), 1);
    EXPECT_FLOAT_EQ(NormalizeExpToLevelRate(*data, 10, 2, 4), 4.0f);
}

} // namespace
} // namespace Velk
