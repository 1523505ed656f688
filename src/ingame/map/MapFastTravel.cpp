/*
 * Builds a fast-travel destination by copying what it needs from a start point gimmick, whose
 * reference is not kept.
 */
#include "ingame/map/MapFastTravel.h"

#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "ingame/gimmicks/GimmickParamText.h"

namespace Velk {

MapFastTravel::MapFastTravel(Ptr<Velk::FreeWalkQuestModel> freeWalkQuestModel, const GimmickModel& startPointGimmick)
    : m_StartPointGimmickId(startPointGimmick.GimmickId), m_StartPointPosition(startPointGimmick.Position()),
      m_FreeWalkQuestModel(std::move(freeWalkQuestModel)) {
    // The parameters start at their defaults, and OverwriteGimmickParam then applies those of the
    // gimmick.
    StartPointGimmickParamModel param;
    OverwriteGimmickParam(param, startPointGimmick);
    m_Name = param.Name;
    m_WarpId = param.WarpId;
}

} // namespace Velk
