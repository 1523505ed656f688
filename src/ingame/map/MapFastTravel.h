/*
 * An immutable record of one destination, filled by its constructor and read through getters.
 */
#pragma once

#include "data/RecordsFwd.h"
#include "data/maps/MapEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// One fast-travel destination of a field: a start point of one of its free-walk quests.
class MapFastTravel final : public Object {
public:
    MapFastTravel(Ptr<FreeWalkQuestModel> freeWalkQuestModel, const GimmickModel& startPointGimmick);

    uint64_t StartPointGimmickId() const { return m_StartPointGimmickId; }
    // Constant, as is the map type below; neither is read from the quest or the gimmick.
    uint64_t MapId() const { return 0; }
    Velk::MapType MapType() const { return MapType::Field; }
    const std::string& Name() const { return m_Name; }
    // The warp id doubles as the index, so it need not be consecutive or start at 0.
    int32_t Index() const { return m_WarpId; }
    Vector3 StartPointPosition() const { return m_StartPointPosition; }
    int32_t WarpId() const { return m_WarpId; }
    const Ptr<Velk::FreeWalkQuestModel>& FreeWalkQuestModel() const { return m_FreeWalkQuestModel; }

private:
    uint64_t m_StartPointGimmickId = 0;
    std::string m_Name;
    int32_t m_WarpId = 0;
    Vector3 m_StartPointPosition;
    // The getter above shares the type's name and hides it within the class, hence the qualified
    // name.
    Ptr<Velk::FreeWalkQuestModel> m_FreeWalkQuestModel;
};

} // namespace Velk
