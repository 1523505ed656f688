#pragma once

namespace Velk {

/// The crossing of a quest's entering map into its dungeon.
namespace DungeonEnteringPerformance {

inline Routine Run() {
    VELK_PENDING("DungeonEnteringPerformance::Run");
    return {};
}

/// Whether the quest's entering performance has played already.
inline bool IsPlayedEnteringPerformance(int32_t /*questId*/) {
    VELK_PENDING("DungeonEnteringPerformance::IsPlayedEnteringPerformance");
    return false;
}

} // namespace DungeonEnteringPerformance

} // namespace Velk
