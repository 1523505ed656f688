#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class MapStartPoint;

/// A point of a dungeon floor that the player can teleport to: in a part's model data it lies in the part's space,
/// for an installed part in the world.
class DungeonTeleportCoordinate final : public Object {
public:
    /// Warp ids of teleport start points lie above this.
    static constexpr int32_t TELEPORT_WARP_ID_THRESHOLD = 10000;

    DungeonTeleportCoordinate() { Reset({}, 0); }
    DungeonTeleportCoordinate(Vector3 position, float angle) { Reset(position, angle); }

    /// Stores them and makes a new start point there: warp id -1, no fade set, facing the angle.
    void Reset(Vector3 position, float angle);
    void SetWarpId(int32_t warpId);
    void SetFadeParamName(const std::string& name);
    /// A new coordinate turned by the base angle (any angle) and moved to the base position.
    Ptr<DungeonTeleportCoordinate> ToWorldCoordinate(Vector3 basePosition, float baseAngle) const;

    Vector3 Position() const { return m_Position; }
    float Angle() const { return m_Angle; }
    const Ptr<MapStartPoint>& StartPoint() const { return m_StartPoint; }
    /// The start point that the map registers for the coordinate; the map writes its warp id into it.
    Ptr<MapStartPoint> CreateStartPoint() const { return m_StartPoint; }

private:
    VELK_REFLECT(DungeonTeleportCoordinate);

    Vector3 m_Position;
    float m_Angle = 0;
    Ptr<MapStartPoint> m_StartPoint;
};

} // namespace Velk
