#pragma once

#include "data/gimmicks/GimmickParams.h"
#include "engine/math/Vector3.h"

namespace Velk {

struct GimmickModel;

/// One place where the player can enter a map; the player faces its Y angle.
class MapStartPoint final : public Object {
public:
    /// From a start point gimmick record.
    explicit MapStartPoint(const GimmickModel& model);
    MapStartPoint(int32_t warpId, Vector3 position, Vector3 rotation);
    MapStartPoint(int32_t warpId, std::string fadeParamName, Vector3 position, Vector3 rotation);
    /// At the record's place, with its entering-map parameter's fade set and warp id 0.
    static Ptr<MapStartPoint> CreateByEnteringMap(const GimmickModel& model);

    uint64_t GimmickId() const { return m_GimmickId; }
    /// -1 outside dungeon areas.
    int32_t AreaId() const { return m_AreaId; }
    Vector3 Position() const { return m_Position; }
    /// Euler angles in degrees.
    Vector3 Rotation() const { return m_Rotation; }
    const Ptr<StartPointGimmickParamModel>& Param() const { return m_StartPointGimmickParamModel; }

private:
    uint64_t m_GimmickId = 0;
    int32_t m_AreaId = -1;
    Vector3 m_Position;
    Vector3 m_Rotation;
    Ptr<StartPointGimmickParamModel> m_StartPointGimmickParamModel = Make<StartPointGimmickParamModel>();
};

} // namespace Velk
