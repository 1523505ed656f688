#pragma once

#include "engine/math/Vector2.h"

namespace Velk {

/// The arithmetic of the square area cells that enemies are streamed by. Cell indices are truncated toward zero, so
/// the cells of index 0 span twice the width of the others; spawn points and the player use the same rule.
class DivideArea {
public:
    DivideArea() = delete;

    /// z + 100000 x + 2147050000, wrapping at 32 bits.
    static uint32_t GetAreaHash(int32_t x, int32_t z);
    /// Of the cell that holds the position.
    static uint32_t GetAreaHash(float x, float z, float areaSize);
    /// x / areaSize, truncated toward zero.
    static int32_t CellIndex(float coordinate, float areaSize);

    /// The eight neighbours of a cell, by direction number 0 to 7.
    static const std::array<Vector2, 8> AreaOffsetList;
    /// The direction number of a one-cell step (dx, dz), at [dx + 1][dz + 1]; the middle is never read.
    static const std::array<std::array<int, 3>, 3> AreaIdList;
    /// The neighbour offsets that come into range after a step in each direction. Entry 7 - d is the opposite
    /// direction: its offsets, taken from the old cell, are those that fall out of range.
    static const std::array<std::vector<int>, 8> DirectionAreaIdList;
};

} // namespace Velk
