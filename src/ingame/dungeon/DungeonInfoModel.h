#pragma once

namespace Velk {

/// What the dungeon menu's title header shows of the dungeon the player is in.
struct DungeonInfoModel {
    std::string name;
    int32_t currentFloor = 0;
    bool isFinalFloor = false;

    /// Empty below floor 1, "Final Floor" on the last one, else "<floor>F".
    std::string FloorText() const;
};

} // namespace Velk
