#pragma once

namespace Velk {

/// The targets of a running mission, room or challenge: how many are left of how many.
struct DungeonGimmickRemainingCountData {
    int32_t RemainingTargetCount = -1;
    int32_t WholeCount = -1;

    static DungeonGimmickRemainingCountData CreateEmpty() { return {}; }
    bool IsValid() const { return WholeCount >= 1 && RemainingTargetCount > 0; }
};

} // namespace Velk
