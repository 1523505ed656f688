/*
 * Builds entry points from start point records, from plain values or from entering-map records.
 */
#include "ingame/map/MapStartPoint.h"

#include "data/gimmicks/GimmickModel.h"
#include "ingame/gimmicks/GimmickParamText.h"

namespace Velk {

MapStartPoint::MapStartPoint(const GimmickModel& model)
    : m_GimmickId(model.GimmickId), m_AreaId(model.AreaId), m_Position(model.Position()), m_Rotation(model.Rotation()) {
    // The member initializer has already made the parameter object, so the record only overwrites
    // its defaults.
    OverwriteGimmickParam(*m_StartPointGimmickParamModel, model);
}

MapStartPoint::MapStartPoint(int32_t warpId, Vector3 position, Vector3 rotation)
    : m_Position(position), m_Rotation(rotation) {
    m_StartPointGimmickParamModel->WarpId = warpId;
}

MapStartPoint::MapStartPoint(int32_t warpId, std::string fadeParamName, Vector3 position, Vector3 rotation)
    : MapStartPoint(warpId, position, rotation) {
    m_StartPointGimmickParamModel->FadeParamName = std::move(fadeParamName);
}

Ptr<MapStartPoint> MapStartPoint::CreateByEnteringMap(const GimmickModel& model) {
    EnteringMapGimmickParamModel param;
    OverwriteGimmickParam(param, model);
    // The entering-map parameter is a type of its own, so just its fade name is carried over. This
    // constructor leaves the ids at 0 and -1, hence the two assignments below.
    const auto point = Make<MapStartPoint>(0, std::string(param.FadeParamName), model.Position(), model.Rotation());
    point->m_GimmickId = model.GimmickId;
    point->m_AreaId = model.AreaId;
    return point;
}

} // namespace Velk
