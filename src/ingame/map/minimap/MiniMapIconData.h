#pragma once

#include "ingame/map/minimap/MapIconInfo.h"

#include <deque>

namespace Velk {

class Character;
class MapFastTravel;
class PlayerUnit;
struct GimmickModel;

/// The process-wide pool of character icons, so that enemies streaming in and out allocate none.
class MapIconCharacterCache {
public:
    static constexpr int DEFAULT_CACHE_COUNT = 32;

    explicit MapIconCharacterCache(int count) { PreCache(count); }
    void PreCache(int count);
    static Ptr<MapIconCharacter> InstantiateMapIconDymanic();
    /// The oldest pooled icon, or a new one.
    Ptr<MapIconCharacter> Get();
    /// Clears it and pools it.
    void Release(const Ptr<MapIconCharacter>& mapIcon);
    std::size_t Count() const;
};

/// Makes the icons of every kind.
class MiniMapIconGenerator {
public:
    MiniMapIconGenerator();

    void GenerateIconList(std::vector<Ptr<MapIconInfo>>& list, const std::vector<Ptr<GimmickModel>>& gimmicks) const;
    Ptr<MapIconInfo> GeneratePlayerIcon(Ptr<PlayerUnitSet> playerUnitSet, MapIconType type) const;
    Ptr<MapIconInfo> GenerateOptionMonsterIcon(Ptr<PlayerUnitSet> playerUnitSet, OptionMonsterStandType standType,
                                               MapIconType type) const;
    Ptr<MapIconInfo> GenerateStaticIcon(std::string name, MapIconType type, Vector3 position, bool found) const;
    Ptr<MapIconInfo> GenerateMapImageIcon(std::string name, MapIconType type, Vector3 position, Vector3 direction,
                                          bool found) const;
    Ptr<MapIconInfo> GenerateDynamicIcon(std::string name, bool isRotate, MapIconType type,
                                         Handle<Transform> target) const;
    Ptr<MapIconInfo> GenerateCharacterIcon(std::string name, bool isRotate, MapIconType type, Handle<Character> target,
                                           bool clearOnDied) const;
    Ptr<MapIconInfo> GenerateDungeonTeleportIcon(std::string name, bool found, MapIconType type,
                                                 Ptr<DungeonTeleportCoordinate> teleport, Vector3 position) const;
    void ReleaseCharacterIcon(const Ptr<MapIconInfo>& mapIcon) const;
    /// Every unfound icon of that gimmick id; 0 marks those that carry none.
    static void SetFoundFlag(const std::vector<Ptr<MapIconInfo>>& list, uint64_t gimmickId);

    static MapIconCharacterCache& CharacterIconCache();
};

/// The icons of one map, which the mini-map and the entire map draw.
class MiniMapIconData final : public Object {
public:
    MiniMapIconData() { m_MapIconInfoList.reserve(32); }

    /// From the map's gimmicks, and the live enemies.
    void Initialize(bool isDungeon, const std::vector<Ptr<GimmickModel>>& gimmicks);
    void AddEnemyIcon(const Handle<Character>& enemy);
    /// The mini-map's: the player, in a dungeon the companions, and the remote players.
    void RegisterPartyIcon(const Ptr<PlayerUnitSet>& playerUnitSet, bool isDungeon);
    /// The compact mini-map's: one player icon, one icon per remote unit.
    void RegisterPlayerIcon(const Ptr<PlayerUnitSet>& playerUnitSet);
    static MapIconType GetMultiplayPlayerMapIconType(const PlayerUnit& unit);
    static MapIconType GetMultiplayOpmonMapIconType(const PlayerUnit& unit);

    Ptr<MapIconInfo> AddStaticIcon(std::string name, MapIconType type, Vector3 position, bool found);
    Ptr<MapIconInfo> AddMapImageIcon(std::string name, MapIconType type, Vector3 position, Vector3 direction,
                                     bool found);
    Ptr<MapIconInfo> AddDynamicIcon(std::string name, bool isRotate, MapIconType type, Handle<Transform> target);
    Ptr<MapIconInfo> AddCharacterIcon(std::string name, bool isRotate, MapIconType type, Handle<Character> target,
                                      bool clearOnDied);
    Ptr<MapIconInfo> AddDungeonTeleportIcon(std::string name, bool found, MapIconType type,
                                            Ptr<DungeonTeleportCoordinate> teleport, Vector3 position);

    /// Drops the disabled icons, from the last to the first.
    void CheckEnabledIcon();
    void OnUpdateIcon();
    /// CheckEnabledIcon and OnUpdateIcon in one pass over the icons: each icon is checked before it moves.
    void UpdateIcons();
    /// One icon's share of UpdateIcons: drops it when it is disabled, else it follows its target. False when dropped.
    bool UpdateIcon(std::size_t index) {
        MapIconInfo& icon = *m_MapIconInfoList[index];
        if (!icon.IsEnabledNow()) {
            DropIcon(index);
            return false;
        }
        if (icon.IsDynamic)
            icon.OnUpdate();
        return true;
    }
    void ResetIconDrawFlag();
    /// Drops every icon, without returning character icons to their pool.
    void Clear() {
        m_MapIconInfoList.clear();
        MarkChanged();
    }
    void SetFoundFlag(uint64_t gimmickId) { MiniMapIconGenerator::SetFoundFlag(m_MapIconInfoList, gimmickId); }
    /// Ends the first icon of that gimmick.
    void RemoveIconData(uint64_t gimmickId);
    Ptr<MapIconInfo> GetFastTravelIcon(const MapFastTravel& fastTravel) const;

    const std::vector<Ptr<MapIconInfo>>& MapIconInfoList() const { return m_MapIconInfoList; }
    Ptr<MapIconInfo> PlayerIcon;

    /// Counts the changes to the list and to its still icons: an icon added or dropped, or a still icon's draw flag
    /// released, found flag set, place moved or end. A display that saw the same count last frame knows that only the
    /// moving icons and its own widgets can have changed.
    uint64_t Revision() const { return m_Revision; }
    void MarkChanged() { ++m_Revision; }

private:
    const Ptr<MapIconInfo>& Append(Ptr<MapIconInfo> icon);
    void DropIcon(std::size_t index);
    void OnCreateEnemy(const Handle<Character>& enemy) { AddEnemyIcon(enemy); }

    std::vector<Ptr<MapIconInfo>> m_MapIconInfoList;
    MiniMapIconGenerator m_IconGenerator;
    bool m_IsSetEnemyAddEvent = false;
    uint64_t m_Revision = 0;
};

} // namespace Velk
