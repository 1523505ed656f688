/*
 * Keeps a position and a yaw together with a map start point built from them. Reset replaces the
 * start point, so warp ids and fade names must be set after it.
 */
#include "ingame/dungeon/DungeonTeleportCoordinate.h"

#include "engine/math/Quaternion.h"
#include "ingame/map/MapStartPoint.h"

namespace Velk {

VELK_REGISTER(DungeonTeleportCoordinate) {
    VELK_FIELDS(m_Position, m_Angle);
}

void DungeonTeleportCoordinate::Reset(Vector3 position, float angle) {
    m_Position = position;
    m_Angle = angle;
    m_StartPoint = Make<MapStartPoint>(-1, std::string(), position, Vector3(0, angle, 0));
}

void DungeonTeleportCoordinate::SetWarpId(int32_t warpId) {
    if (!m_StartPoint)
        Reset(m_Position, m_Angle);
    m_StartPoint->Param()->WarpId = warpId;
}

void DungeonTeleportCoordinate::SetFadeParamName(const std::string& name) {
    if (!m_StartPoint)
        Reset(m_Position, m_Angle);
    m_StartPoint->Param()->FadeParamName = name;
}

Ptr<DungeonTeleportCoordinate> DungeonTeleportCoordinate::ToWorldCoordinate(Vector3 basePosition,
                                                                            float baseAngle) const {
    const Vector3 turned = Quaternion::Euler(0, baseAngle, 0) * m_Position;
    // The result has its own start point, with warp id -1 and without this one's fade name. The
    // angles are added without wrapping: 270 and 180 give 450.
    return Make<DungeonTeleportCoordinate>(basePosition + turned, m_Angle + baseAngle);
}

} // namespace Velk
