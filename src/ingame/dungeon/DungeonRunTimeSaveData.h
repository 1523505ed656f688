#pragma once

namespace Velk {

class PlayerUnit;
class PlayerUnitSet;

/// The party's condition carried across a dungeon's floors and boss rounds in single play, in the local store: each
/// unit's hit and skill points and its companions' main-skill use locks, and the unit being played. It survives a
/// restart in the middle of a dungeon.
class DungeonRunTimeSaveData final : public Object {
public:
    static constexpr int32_t SLOT_COUNT = 3;

    /// One unit's condition; an empty slot has `no` 0, which matches no unit.
    struct PlayerStatus {
        int32_t no = 0;
        int32_t hp = 0;
        int32_t sp = 0;
        int32_t minionUseLockCountLeft = 0;
        int32_t minionUseLockCountRight = 0;
    };

    DungeonRunTimeSaveData() : m_PlayerStatusSet(SLOT_COUNT) {}

    /// Stores the current party's condition and saves the store at once; nothing without a character manager.
    static void SaveCurrentPlayerStatus();
    /// The stored record; a fresh one when the entry is absent or unreadable.
    static Ptr<DungeonRunTimeSaveData> Load();

    /// Slot i from the party's i-th unit, emptied when there is none.
    void UpdatePlayerStatusSet(const PlayerUnitSet& party);
    /// Exactly three slots.
    bool IsValid() const { return static_cast<int32_t>(m_PlayerStatusSet.size()) == SLOT_COUNT; }
    const std::vector<PlayerStatus>& PlayerStatusSet() const { return m_PlayerStatusSet; }
    int32_t LastPlayingUnitNo() const { return m_LastPlayingUnitNo; }
    void SetLastPlayingUnitNo(int32_t no) { m_LastPlayingUnitNo = no; }
    /// The first entry of the unit's number, if any.
    const PlayerStatus* FindStatus(int32_t partyUnitNo) const;
    /// Gives the unit its saved hit and skill points and its companions' use locks; a unit left without hit points
    /// dies. A unit without an entry keeps its full values.
    void RestoreStatus(PlayerUnit& unit) const;

private:
    VELK_REFLECT(DungeonRunTimeSaveData);

    std::vector<PlayerStatus> m_PlayerStatusSet;
    int32_t m_LastPlayingUnitNo = 1;
};

} // namespace Velk
