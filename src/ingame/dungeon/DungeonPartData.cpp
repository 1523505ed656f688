/*
 * Registers the fields of the dungeon part assets and answers questions about a part's gimmicks,
 * kind and gates. Gimmick records arrive as JSON text and become models on the first request, kept
 * in a mutable list that later requests share. Shape queries use the separate model asset, which a
 * part may lack.
 */
#include "ingame/dungeon/DungeonPartData.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/record/RecordJson.h"
#include "engine/core/format/Json.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/dungeon/DungeonUtils.h"

namespace Velk {

VELK_REGISTER(DungeonGateData) {
    VELK_FIELDS(Position, AngleY, Type);
}

VELK_REGISTER(DungeonPartModelData) {
    VELK_FIELDS(m_VisualId, m_EventId, m_Type, m_Category, m_CategoryDetail, m_GateTypeFlag, m_Gates, m_Bounds,
                m_Center, m_BoundingPoints, m_FadeParamVisualTypes, m_TeleportPoint, m_MapImageOffset,
                m_MapImageFieldExtents, m_IsSmallChangeFadeParamPart, m_Doors);
}

VELK_REGISTER(DungeonPartData) {
    VELK_FIELDS(m_Id, m_GimmicksText, m_ModelData);
}

Ptr<DungeonTeleportCoordinate> DungeonPartModelData::TeleportPoint() const {
    return m_TeleportPoint.empty() ? nullptr : m_TeleportPoint.front();
}

bool DungeonPartModelData::HasFadeParam(DungeonVisualType visualType) const {
    return (static_cast<uint32_t>(m_FadeParamVisualTypes) &
            DungeonUtils::VisualType2BitFlag(static_cast<int32_t>(visualType))) != 0;
}

bool DungeonPartModelData::IsChallengeMissionResultRoom() const {
    return m_Category == DungeonPartCategory::Reward || m_CategoryDetail == DungeonPartCategoryDetail::RewardTrans;
}

const std::vector<Ptr<GimmickModel>>& DungeonPartData::Gimmicks() const {
    // The returned models are the cached ones, shared by all callers, so clone a model before
    // changing it.
    if (!m_Gimmicks.empty() || m_GimmicksText.empty())
        return m_Gimmicks;
    try {
        const Json list = Json::Parse(m_GimmicksText);
        for (std::size_t index = 0; index < list.Size(); ++index) {
            const auto gimmick = Make<GimmickModel>();
            ReadRecordFromJson(list.At(index), *gimmick);
            m_Gimmicks.push_back(gimmick);
        }
    } catch (const std::exception& error) {
        // Drops the records read before the bad one, so that a caller gets the whole list or
        // nothing.
        m_Gimmicks.clear();
        VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] The gimmicks of part {0} do not decode: {1}", m_Id, error.what());
    }
    return m_Gimmicks;
}

int32_t DungeonPartData::GetNearestGateNo(Vector3 localPosition) const {
    if (!m_ModelData)
        return -1;
    int32_t nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const std::vector<DungeonGateData>& gates = m_ModelData->Gates();
    for (std::size_t index = 0; index < gates.size(); ++index) {
        const Vector3 delta = gates[index].Position - localPosition;
        const float distance = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        // Squared distances rank the same as real ones. The strict test keeps the lower index on a
        // tie: seen from the origin, gates at x = 3 and x = -3 both give 9, and gate 0 stays.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int32_t>(index);
        }
    }
    return nearest;
}

} // namespace Velk
