#pragma once

namespace Velk {

class PlayerUnit;

/// The party's state at a dungeon floor's start, kept in the local store for the next floor.
class DungeonRunTimeSaveData final : public Object {
public:
    /// Saves the party's status now.
    static void SaveCurrentPlayerStatus() { VELK_PENDING("DungeonRunTimeSaveData::SaveCurrentPlayerStatus"); }
    /// The saved record; none when absent or unreadable.
    static Ptr<DungeonRunTimeSaveData> Load() {
        VELK_PENDING("DungeonRunTimeSaveData::Load");
        return nullptr;
    }
    /// A status set of exactly three entries.
    bool IsValid() const {
        VELK_PENDING("DungeonRunTimeSaveData::IsValid");
        return false;
    }
    int32_t LastPlayingUnitNo() const {
        VELK_PENDING("DungeonRunTimeSaveData::LastPlayingUnitNo");
        return 0;
    }
    /// Gives the unit its saved hit and skill points and companions' use locks; a unit saved without hit points dies.
    void RestoreStatus(PlayerUnit& /*unit*/) const { VELK_PENDING("DungeonRunTimeSaveData::RestoreStatus"); }
};

} // namespace Velk
