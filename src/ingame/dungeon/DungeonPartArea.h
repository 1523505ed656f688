#pragma once

namespace Velk {

/// The run-time area of one installed part of a dungeon floor.
class DungeonPartArea : public Object {
public:
    /// The part's area id on the floor.
    int32_t PartAreaId() const {
        VELK_PENDING("DungeonPartArea::PartAreaId");
        return 0;
    }
};

} // namespace Velk
