#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Velk {

class DungeonTeleportCoordinate;
struct GimmickModel;

/// A gate or a door of a dungeon part, in the part's space.
struct DungeonGateData {
    Vector3 Position;
    /// 0, 90, 180 or 270: where the gate faces.
    int32_t AngleY = 0;
    DungeonGateType Type = DungeonGateType::Normal;

    static DungeonGateData CreateDefault() { return {{}, 0, DungeonGateType::Normal}; }
    /// All zero, type 0.
    void Reset() { *this = {{}, 0, DungeonGateType(0)}; }
    void Update(const DungeonGateData& other) { *this = other; }
};

/// The shape of a dungeon part, apart from any floor: its kind, gates, box, doors, teleport point and map picture.
class DungeonPartModelData : public Asset {
public:
    int32_t VisualId() const { return m_VisualId; }
    int32_t EventId() const { return m_EventId; }
    DungeonPartType Type() const { return m_Type; }
    DungeonPartCategory Category() const { return m_Category; }
    DungeonPartCategoryDetail CategoryDetail() const { return m_CategoryDetail; }
    const std::vector<DungeonGateData>& Gates() const { return m_Gates; }
    /// Half extents and centre of the part's box.
    Vector3 Bounds() const { return m_Bounds; }
    Vector3 Center() const { return m_Center; }
    const std::vector<DungeonGateData>& Doors() const { return m_Doors; }
    void SetDoors(std::vector<DungeonGateData> doors) { m_Doors = std::move(doors); }
    Vector2 MapImageOffset() const { return m_MapImageOffset; }
    Vector2 MapImageFieldExtents() const { return m_MapImageFieldExtents; }
    /// The first of the part's teleport points; none without one.
    Ptr<DungeonTeleportCoordinate> TeleportPoint() const;
    bool HasTeleportPoint() const { return static_cast<bool>(TeleportPoint()); }
    /// Whether the part has fade parameters for that visual type.
    bool HasFadeParam(DungeonVisualType visualType) const;
    /// A reward room, or the trans room before one.
    bool IsChallengeMissionResultRoom() const;

    // Set by the content, and by tests.
    int32_t m_VisualId = 0;
    int32_t m_EventId = 0;
    DungeonPartType m_Type = DungeonPartType::None;
    DungeonPartCategory m_Category = DungeonPartCategory::None;
    DungeonPartCategoryDetail m_CategoryDetail = DungeonPartCategoryDetail::None;
    int32_t m_GateTypeFlag = 0;
    std::vector<DungeonGateData> m_Gates;
    Vector3 m_Bounds;
    Vector3 m_Center;
    std::vector<Vector2> m_BoundingPoints;
    /// Bit (type - 1) for each visual type with fade parameters.
    int32_t m_FadeParamVisualTypes = 0;
    std::vector<Ptr<DungeonTeleportCoordinate>> m_TeleportPoint;
    Vector2 m_MapImageOffset;
    Vector2 m_MapImageFieldExtents;
    bool m_IsSmallChangeFadeParamPart = false;
    std::vector<DungeonGateData> m_Doors;

private:
    VELK_REFLECT(DungeonPartModelData);
};

/// A dungeon part's data: the id that installations name it by, its gimmicks in its own space, and its shape.
class DungeonPartData : public Asset {
public:
    uint64_t Id() const { return m_Id; }
    /// The list, or else what `m_GimmicksText` holds, read once; text that does not decode gives none and is logged.
    const std::vector<Ptr<GimmickModel>>& Gimmicks() const;
    const Ptr<DungeonPartModelData>& ModelData() const { return m_ModelData; }
    /// The gate nearest to the local position, the first of equally near ones; -1 without gates.
    int32_t GetNearestGateNo(Vector3 localPosition) const;

    uint64_t m_Id = 0;
    /// Content writes the gimmick records as their JSON text, an array, since records are not content fields.
    std::string m_GimmicksText;
    Ptr<DungeonPartModelData> m_ModelData;
    mutable std::vector<Ptr<GimmickModel>> m_Gimmicks;

private:
    VELK_REFLECT(DungeonPartData);
};

} // namespace Velk
