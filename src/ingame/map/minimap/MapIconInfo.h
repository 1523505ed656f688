#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace Velk {

class Character;
class MiniMapIconData;
class PlayerUnitSet;
class DungeonTeleportCoordinate;
enum class OptionMonsterStandType : int32_t;

/// The thousands digit names the class of marker.
VELK_ENUM(MapIconType, None = 0, Player = 10001, MultiPlayer_1 = 10002, MultiPlayer_2 = 10003, MultiPlayer_3 = 10004,
          OptionMonster = 10011, MultiOptionMonster_1 = 10012, MultiOptionMonster_2 = 10013,
          MultiOptionMonster_3 = 10014, QuestTarget = 20000, Enemy = 20001, EnemyBoss = 20002, DefenseObject = 20003,
          GimmickLockDoor = 30000, GimmickOpenDoor = 30001, GimmickLockTreasureDoor = 30002,
          GimmickOpenTreasureDoor = 30003, Building = 40000, Shrine = 40001, GimmickRoomTeleportOn = 40002,
          GimmickRoomTeleportOff = 40003, GimmickRoomTeleportOnMinimap = 40004, GimmickRoomTeleportOffMinimap = 40005,
          DungeonFloorWarp = 40006, DungeonTreasureWarp = 40007, DungeonFloorStartPoint = 40008,
          QuestStartPoint = 40009, MapRuinPoint = 40010);

/// Within what distance a display draws an icon.
VELK_ENUM(MapIconDrawableLevel, MiniMapOnly = 0, Short = 1, Middle = 2, Infinity = 3);

/// The rules of the icon types.
namespace MapIconTypeHelper {
inline constexpr std::array<int32_t, 6> MAP_ICON_DRAW_ORDER_LIST{0, 1, 10000, 20000, 30000, 40000};
inline constexpr int MapIconDrawOrderMax = static_cast<int>(MAP_ICON_DRAW_ORDER_LIST.size());
/// 0 is drawn first: buildings and warps under doors, doors under enemies, those under the party.
int GetMapIconDrawOrder(MapIconType type);
MapIconDrawableLevel GetMapIconDrawableLevel(MapIconType type);
bool IsPlayerIcon(MapIconType type);
bool IsQuestIcon(MapIconType type);
MapIconType ToMiniMap(MapIconType type);
MapIconType ToEntireMap(MapIconType type);
bool IsFastTravel(MapIconType type);
bool HasTapEvent(MapIconType type);
/// Its place among the 28 types in ascending order; -1 for a value that is no type.
int SpriteIndexOf(MapIconType type);
} // namespace MapIconTypeHelper

/// One marker of the map displays, in the map plane (x is world x, y is world z). The displays walk every icon each
/// frame, so what that walk reads comes first. A still icon tells its list when its draw flag, found flag, place or
/// end changes, so that a display need not read the still icons that stand out of its reach each frame.
class MapIconInfo : public Object {
public:
    void InitParam(std::string name, bool isDynamic, bool isRotate, bool isFound, MapIconType iconType,
                   MapIconDrawableLevel drawableLevel);
    /// Follows a dynamic target while it can be seen.
    void OnUpdate();
    void UpdateIconParameter(Vector3 targetPosition, Quaternion targetAngle);
    void Found();

    virtual Vector3 GetCurrentTargetPosition() const { return {}; }
    virtual Quaternion GetCurrentTargetAngle() const { return {}; }
    virtual uint64_t GetGimmickId() const = 0;
    virtual bool HasGimmickId() const = 0;
    /// A disabled icon leaves its list at the next prune.
    virtual bool IsEnabled() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void Clear() = 0;
    /// IsEnabled, without a virtual call for the kinds that stand still.
    bool IsEnabledNow() const { return m_IsFixed ? m_IsEnabled : IsEnabled(); }
    /// IsVisible, the same way.
    bool IsVisibleNow() const { return m_IsFixed ? m_IsEnabled : IsVisible(); }

    /// True while a display holds a widget for the icon.
    bool IsDrawOnMiniMap() const { return m_IsDrawOnMiniMap; }
    void SetIsDrawOnMiniMap(bool isDrawOnMiniMap);
    /// The player has come upon the target; it never goes back.
    bool IsFound() const { return m_IsFound; }
    Vector2 CurrentDrawPosition() const { return m_CurrentDrawPosition; }

    bool IsDynamic = false;
    bool IsRotate = false;
    MapIconType IconType = MapIconType::None;
    MapIconDrawableLevel IconDrawableLevel = MapIconDrawableLevel::Short;
    bool IsMapImage = false;
    bool IsHideEntireMap = false;

protected:
    /// Ends a kind that stands still.
    void EndFixed();

    /// For the kinds that stand still, which are enabled until cleared: their flag, kept beside the others that the
    /// displays' walk reads.
    bool m_IsFixed = false;
    bool m_IsEnabled = true;

private:
    friend class MiniMapIconData;
    /// Tells the list of a still icon that the icon changed; a moving icon is read each frame anyway.
    void NoteChange() const;

    bool m_IsDrawOnMiniMap = false;
    bool m_IsFound = false;
    Vector2 m_CurrentDrawPosition;
    Weak<MiniMapIconData> m_List;

public:
    int32_t AreaId = 0;
    Quaternion CurrentIconAngle;
    std::string TargetName;
};

/// A character; with `clearOnDied` it ends when the character dies, and always when it is reset.
class MapIconCharacter final : public MapIconInfo {
public:
    MapIconCharacter(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                     Handle<Character> character, bool clearOnDied);
    void ResetParam(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                    Handle<Character> character, bool clearOnDied);

    Vector3 GetCurrentTargetPosition() const override;
    Quaternion GetCurrentTargetAngle() const override;
    uint64_t GetGimmickId() const override { return 0; }
    bool HasGimmickId() const override { return false; }
    bool IsEnabled() const override;
    bool IsVisible() const override;
    void Clear() override;

private:
    Handle<Character> m_Character;
    bool m_ClearOnDied = false;
};

/// A companion monster of the party's current unit.
class MapIconOptionMonster final : public MapIconInfo {
public:
    MapIconOptionMonster(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                         Ptr<PlayerUnitSet> playerUnitSet, OptionMonsterStandType standType);
    void ResetParam(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                    Ptr<PlayerUnitSet> playerUnitSet, OptionMonsterStandType standType);

    Vector3 GetCurrentTargetPosition() const override;
    Quaternion GetCurrentTargetAngle() const override;
    uint64_t GetGimmickId() const override { return 0; }
    bool HasGimmickId() const override { return false; }
    bool IsEnabled() const override { return true; }
    bool IsVisible() const override;
    void Clear() override {}

private:
    Handle<Character> Monster() const;

    Ptr<PlayerUnitSet> m_PlayerUnitSet;
    OptionMonsterStandType m_StandType{};
};

/// The party's current player.
class MapIconPlayer final : public MapIconInfo {
public:
    MapIconPlayer(std::string name, MapIconType iconType, MapIconDrawableLevel level, Ptr<PlayerUnitSet> playerUnitSet);
    void ResetParam(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                    Ptr<PlayerUnitSet> playerUnitSet);

    Vector3 GetCurrentTargetPosition() const override;
    Quaternion GetCurrentTargetAngle() const override;
    uint64_t GetGimmickId() const override { return 0; }
    bool HasGimmickId() const override { return false; }
    bool IsEnabled() const override { return true; }
    bool IsVisible() const override { return true; }
    void Clear() override {}

private:
    Handle<Character> Player() const;

    Ptr<PlayerUnitSet> m_PlayerUnitSet;
};

/// Anything that moves, by its transform.
class MapIconDynamic final : public MapIconInfo {
public:
    MapIconDynamic(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                   Handle<Transform> target);
    void ResetParam(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                    Handle<Transform> target);

    Vector3 GetCurrentTargetPosition() const override;
    Quaternion GetCurrentTargetAngle() const override;
    uint64_t GetGimmickId() const override { return 0; }
    bool HasGimmickId() const override { return false; }
    bool IsEnabled() const override { return static_cast<bool>(m_TargetTransform); }
    bool IsVisible() const override { return IsEnabled(); }
    void Clear() override { m_TargetTransform = nullptr; }

private:
    Handle<Transform> m_TargetTransform;
};

/// A fixed point, usually of a gimmick.
class MapIconStatic final : public MapIconInfo {
public:
    MapIconStatic(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                  Vector3 staticPosition, uint64_t gimmickId, int32_t areaId = 0);
    void ResetParam(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                    Vector3 staticPosition, uint64_t gimmickId, int32_t areaId = 0);

    uint64_t GetGimmickId() const override { return m_GimmickId; }
    bool HasGimmickId() const override { return m_GimmickId != 0; }
    bool IsEnabled() const override { return m_IsEnabled; }
    bool IsVisible() const override { return m_IsEnabled; }
    void Clear() override { EndFixed(); }

private:
    uint64_t m_GimmickId = 0;
};

/// A picture in map units, turned to a direction.
class MapIconMapImage final : public MapIconInfo {
public:
    MapIconMapImage(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level, Vector3 position,
                    Vector3 direction, uint64_t gimmickId);
    void ResetParam(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level, Vector3 position,
                    Vector3 direction, uint64_t gimmickId);

    uint64_t GetGimmickId() const override { return m_GimmickId; }
    bool HasGimmickId() const override { return m_GimmickId != 0; }
    bool IsEnabled() const override { return m_IsEnabled; }
    bool IsVisible() const override { return m_IsEnabled; }
    void Clear() override { EndFixed(); }

private:
    uint64_t m_GimmickId = 0;
};

/// A teleport point of a dungeon floor.
class MapIconDungeonTeleport final : public MapIconInfo {
public:
    MapIconDungeonTeleport(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                           Ptr<DungeonTeleportCoordinate> teleport, Vector3 position);
    void ResetParam(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                    Ptr<DungeonTeleportCoordinate> teleport, Vector3 position);

    const Ptr<DungeonTeleportCoordinate>& DungeonTeleport() const { return m_Teleport; }
    uint64_t GetGimmickId() const override { return 0; }
    bool HasGimmickId() const override { return false; }
    bool IsEnabled() const override { return m_IsEnabled; }
    bool IsVisible() const override { return m_IsEnabled; }
    void Clear() override { EndFixed(); }

private:
    Ptr<DungeonTeleportCoordinate> m_Teleport;
};

} // namespace Velk
