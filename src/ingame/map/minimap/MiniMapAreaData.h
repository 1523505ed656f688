#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Velk {

class MiniMapSetting;

/// How far an area has been explored; it only moves forward.
VELK_ENUM(MapAreaLockState, Locked = 0, OnlyVisible = 1, Unlocked = 2);

/// One picture of the ground, laid into the map plane like the area it shows.
class MapAreaImageInfo : public Object {
public:
    MapAreaImageInfo(Vector2 centerPos, Vector2 areaSize, Vector2 imageSize, float angle);
    MapAreaImageInfo(Vector2 centerPos, Vector2 areaSize, float angle)
        : MapAreaImageInfo(centerPos, areaSize, areaSize, angle) {}

    /// The footprint: the turned extent of the area.
    const Rect& AreaRect() const { return m_AreaRect; }
    /// The picture's own, unturned size.
    Vector2 GetImageSize() const;
    bool Unlocked() const { return LockState == MapAreaLockState::Unlocked; }
    void SetMapAreaState(MapAreaLockState state);
    void SetMapAreaUnlock();

    virtual int32_t AreaId() const { return 0; }
    virtual bool IsEqualsMapAreaId(uint64_t /*mapAreaId*/) const { return false; }
    virtual uint64_t GetMapAreaId() const { return 0; }
    virtual std::string GetMapAreaName() const { return {}; }
    virtual std::string GetMapAreaDungeonVisualName() const { return {}; }

    bool IsDrawOnMiniMap = false;
    MapAreaLockState LockState = MapAreaLockState::Locked;
    float Angle = 0;
    Action<MapAreaLockState> onChangeLockState;

private:
    static bool IsQuarterTurn(float angle) { return angle == 90 || angle == 270; }

    Rect m_AreaRect;
    Vector2 m_ImageSize;
};

/// The pictures of one map and their lock states.
class MiniMapAreaData final : public Object {
public:
    /// A field has one picture over the whole field, unlocked at once.
    void Initialize(bool isDungeon, const MiniMapSetting& setting);
    void SetDungeonAreaMapImage();
    /// The bounding rectangle of all footprints; with none, the start values (negative size).
    void UpdateMaxFieldSize();
    void ResetImageDrawFlag();
    void SetMapUnlockFlag(uint64_t mapAreaId);

    bool IsDungeon = false;
    const std::vector<Ptr<MapAreaImageInfo>>& MapImageInfoList() const { return m_MapImageInfoList; }
    const Rect& CurrentFieldRect() const { return m_CurrentFieldRect; }
    Action<Ptr<MapAreaImageInfo>, MapAreaLockState> OnAreaStateChanged;

private:
    void Add(const Ptr<MapAreaImageInfo>& info);

    std::vector<Ptr<MapAreaImageInfo>> m_MapImageInfoList;
    Rect m_CurrentFieldRect;
};

namespace MapAreaImageHelper {
/// "minimap_field_" and the map id.
std::string GetFieldSpriteName(uint64_t mapId);
/// "minimap_area_" and the part name in lower case.
std::string GetDungeonPartsSpriteName(const std::string& partName);
} // namespace MapAreaImageHelper

} // namespace Velk
