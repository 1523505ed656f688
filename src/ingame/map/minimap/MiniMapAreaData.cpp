/*
 * Lays the pictures of a map's ground into the map plane and passes on changes of their lock
 * states. Initialize rebuilds the list, with one picture for a field or the part areas of the
 * dungeon controller, then takes the rectangle around them all. A picture raises its own event
 * when its state moves forward, and Add relays it, so Add must run before the first state is set.
 */
#include "ingame/map/minimap/MiniMapAreaData.h"

#include "engine/core/strings/Strings.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/minimap/MiniMapSetting.h"

namespace Velk {

MapAreaImageInfo::MapAreaImageInfo(Vector2 centerPos, Vector2 areaSize, Vector2 imageSize, float angle) : Angle(angle) {
    // A quarter turn swaps width and height: an area of 40 by 20 centred on (100, 50) at 90
    // degrees covers 20 by 40 from (90, 30). Other angles keep the size as given.
    const bool quarter = IsQuarterTurn(angle);
    const Vector2 footprint = quarter ? Vector2(areaSize.y, areaSize.x) : areaSize;
    m_AreaRect = Rect(centerPos - footprint / 2, footprint);
    m_ImageSize = quarter ? Vector2(imageSize.y, imageSize.x) : imageSize;
}

Vector2 MapAreaImageInfo::GetImageSize() const {
    return IsQuarterTurn(Angle) ? Vector2(m_ImageSize.y, m_ImageSize.x) : m_ImageSize;
}

void MapAreaImageInfo::SetMapAreaState(MapAreaLockState state) {
    if (state == MapAreaLockState::Unlocked) {
        SetMapAreaUnlock();
    } else if (state == MapAreaLockState::OnlyVisible && LockState == MapAreaLockState::Locked) {
        LockState = MapAreaLockState::OnlyVisible;
        onChangeLockState.Invoke(LockState);
    }
}

void MapAreaImageInfo::SetMapAreaUnlock() {
    if (LockState == MapAreaLockState::Unlocked)
        return;
    LockState = MapAreaLockState::Unlocked;
    onChangeLockState.Invoke(LockState);
}

void MiniMapAreaData::Add(const Ptr<MapAreaImageInfo>& info) {
    // The lambda is stored in the picture's own event, so a strong pointer here would make the
    // picture keep itself alive.
    const Weak<MapAreaImageInfo> area = info;
    info->onChangeLockState.Add(this, [this, area](MapAreaLockState state) {
        if (area)
            OnAreaStateChanged.Invoke(area.Get(), state);
    });
}

void MiniMapAreaData::Initialize(bool isDungeon, const MiniMapSetting& setting) {
    m_MapImageInfoList.clear();
    IsDungeon = isDungeon;
    if (isDungeon) {
        SetDungeonAreaMapImage();
    } else {
        const auto field = Make<MapAreaImageInfo>(setting.OffsetPos(), setting.FieldSize(), setting.UIImageSize(), 0);
        Add(field);
        field->SetMapAreaUnlock();
        m_MapImageInfoList.push_back(field);
    }
    UpdateMaxFieldSize();
}

void MiniMapAreaData::SetDungeonAreaMapImage() {
    const Handle<DungeonController> dungeon = MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
    if (!dungeon)
        return;
    for (const Ptr<MapAreaImageInfo>& area : dungeon->CreatePartAreaImages()) {
        Add(area);
        m_MapImageInfoList.push_back(area);
        // An area explored already tells its state at once.
        area->SetMapAreaState(dungeon->PartAreaLockState(area->AreaId()));
    }
}

void MiniMapAreaData::UpdateMaxFieldSize() {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    Vector2 min(LARGEST, LARGEST);
    // Starts from -LARGEST because numeric_limits<float>::min() is the smallest positive normal
    // value, which would be too high for areas at negative coordinates.
    Vector2 max(-LARGEST, -LARGEST);
    for (const Ptr<MapAreaImageInfo>& area : m_MapImageInfoList) {
        min = Vector2::Min(min, area->AreaRect().Min());
        max = Vector2::Max(max, area->AreaRect().Max());
    }
    m_CurrentFieldRect = Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

void MiniMapAreaData::ResetImageDrawFlag() {
    for (const Ptr<MapAreaImageInfo>& area : m_MapImageInfoList)
        area->IsDrawOnMiniMap = false;
}

void MiniMapAreaData::SetMapUnlockFlag(uint64_t mapAreaId) {
    // Stops at the first match that is not yet unlocked, so one call unlocks at most one picture.
    for (const Ptr<MapAreaImageInfo>& area : m_MapImageInfoList) {
        if (!area->Unlocked() && area->IsEqualsMapAreaId(mapAreaId)) {
            area->SetMapAreaUnlock();
            return;
        }
    }
}

std::string MapAreaImageHelper::GetFieldSpriteName(uint64_t mapId) {
    return "minimap_field_" + std::to_string(mapId);
}

std::string MapAreaImageHelper::GetDungeonPartsSpriteName(const std::string& partName) {
    return "minimap_area_" + Strings::ToLower(partName);
}

} // namespace Velk
