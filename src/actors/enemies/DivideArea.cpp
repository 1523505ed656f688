/*
 * Turns positions into area cells and cells into hashes, and holds the neighbour tables. All three
 * tables share one numbering of directions, so reordering one means changing the others.
 */
#include "actors/enemies/DivideArea.h"

namespace Velk {

const std::array<Vector2, 8> DivideArea::AreaOffsetList = {
    Vector2{-1, 1}, Vector2{0, 1},   Vector2{1, 1},  Vector2{-1, 0},
    Vector2{1, 0},  Vector2{-1, -1}, Vector2{0, -1}, Vector2{1, -1},
};

// A step of (1, -1) reads [2][0], which is 7, and offset 7 is (1, -1).
const std::array<std::array<int, 3>, 3> DivideArea::AreaIdList = {{{5, 3, 0}, {6, 0, 1}, {7, 4, 2}}};

const std::array<std::vector<int>, 8> DivideArea::DirectionAreaIdList = {{
    {0, 1, 2, 3, 5},
    {0, 1, 2},
    {0, 1, 2, 4, 7},
    {0, 3, 5},
    {2, 4, 7},
    {0, 3, 5, 6, 7},
    {5, 6, 7},
    {2, 4, 5, 6, 7},
}};

uint32_t DivideArea::GetAreaHash(int32_t x, int32_t z) {
    // Unsigned arithmetic keeps the wrap defined for negative cells: x = 0, z = -1 gives
    // 2147049999.
    return static_cast<uint32_t>(z) + 100000u * static_cast<uint32_t>(x) + 2147050000u;
}

int32_t DivideArea::CellIndex(float coordinate, float areaSize) {
    const float cell = std::trunc(coordinate / areaSize);
    // A position beyond the range of int32 (or not a number) has no sensible cell; clamp rather than overflow.
    if (!(cell > -2147483648.0f)) {
        // Comparisons with NaN are false, so the negated test sends it here too.
        return std::numeric_limits<int32_t>::min();
    }
    if (cell >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(cell);
}

uint32_t DivideArea::GetAreaHash(float x, float z, float areaSize) {
    return GetAreaHash(CellIndex(x, areaSize), CellIndex(z, areaSize));
}

} // namespace Velk
