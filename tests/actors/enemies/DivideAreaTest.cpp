/*
 * Checks the arithmetic of a ground grid: how a position becomes a cell index, how two indices
 * become one 32-bit key, and which cells come and go when the centre of a three by three block
 * moves by one cell. The direction tables are compared with sets worked out independently from the
 * blocks themselves.
 */
#include "actors/enemies/DivideArea.h"

namespace Velk {
namespace {

TEST(DivideAreaTest, CellKeysWrapAndIndicesTruncateTowardZero) {
    // The key is 2147050000 + 100000 * x + z, so a step in x moves it by 100000 and a step in z by
    // 1.
    EXPECT_EQ(DivideArea::GetAreaHash(0, 0), 2147050000u);
    EXPECT_EQ(DivideArea::GetAreaHash(1, 0), 2147150000u);
    EXPECT_EQ(DivideArea::GetAreaHash(0, -1), 2147049999u);
    // 32-bit wrap-around, read as unsigned.
    EXPECT_EQ(DivideArea::GetAreaHash(21475, 0), static_cast<uint32_t>(2147050000u + 100000u * 21475u));
    EXPECT_EQ(DivideArea::GetAreaHash(-21471, 0), static_cast<uint32_t>(2147050000u - 100000u * 21471u));

    struct Case {
        float x;
        int32_t cell;
    };
    // Truncation makes cell 0 span both sides of the origin, from just above -50 to just below 50,
    // twice the width of the others: -60 / 50 = -1.2 gives -1, not -2.
    for (const Case& c : {Case{30, 0}, Case{-30, 0}, Case{49.9f, 0}, Case{-49.9f, 0}, Case{50, 1}, Case{60, 1},
                          Case{-60, -1}, Case{-100, -2}, Case{149, 2}}) {
        EXPECT_EQ(DivideArea::CellIndex(c.x, 50), c.cell) << c.x;
    }
    EXPECT_EQ(DivideArea::GetAreaHash(30.0f, -30.0f, 50), DivideArea::GetAreaHash(-30.0f, 30.0f, 50));
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so these inputs
    // have fixed results: the lowest index for NaN, the highest for a huge value.
    EXPECT_EQ(DivideArea::CellIndex(std::numeric_limits<float>::quiet_NaN(), 50), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(DivideArea::CellIndex(1e30f, 50), std::numeric_limits<int32_t>::max());
}

TEST(DivideAreaTest, AStepBringsTheCellsAheadAndDropsTheOnesBehind) {
    // Turns a direction's list of ids into absolute cells around x, z; the y of an offset is the
    // grid's z.
    const auto cells = [](int32_t x, int32_t z, int direction) {
        std::set<std::pair<int, int>> result;
        for (const int n : DivideArea::DirectionAreaIdList[direction]) {
            result.insert({x + static_cast<int>(DivideArea::AreaOffsetList[n].x),
                           z + static_cast<int>(DivideArea::AreaOffsetList[n].y)});
        }
        return result;
    };
    // The sets are ordered, which set_difference below requires of its inputs.
    const auto around = [](int32_t x, int32_t z) {
        std::set<std::pair<int, int>> result;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                result.insert({x + dx, z + dz});
            }
        }
        return result;
    };
    // Every one-cell step: the new cells are exactly those around the new cell and not the old, and those dropped
    // exactly those around the old cell and not the new.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx == 0 && dz == 0) {
                continue;
            }
            // The table is indexed from 0, hence the + 1 on steps that run from -1 to 1.
            const int d = DivideArea::AreaIdList[dx + 1][dz + 1];
            EXPECT_EQ(DivideArea::AreaOffsetList[d], Vector2(static_cast<float>(dx), static_cast<float>(dz)));
            std::set<std::pair<int, int>> entering;
            std::set<std::pair<int, int>> leaving;
            std::ranges::set_difference(around(dx, dz), around(0, 0), std::inserter(entering, entering.end()));
            std::ranges::set_difference(around(0, 0), around(dx, dz), std::inserter(leaving, leaving.end()));
            EXPECT_EQ(cells(dx, dz, d), entering) << dx << "," << dz;
            // Opposite directions have ids that add up to 7, so the cells left behind are those on
            // the far side of the old cell.
            EXPECT_EQ(cells(0, 0, 7 - d), leaving) << dx << "," << dz;
            // Blocks one straight step apart share six of nine cells, leaving 3 new ones; a
            // diagonal step shares four, leaving 5.
            EXPECT_EQ(entering.size(), dx != 0 && dz != 0 ? 5u : 3u);
        }
    }
}

} // namespace
} // namespace Velk
