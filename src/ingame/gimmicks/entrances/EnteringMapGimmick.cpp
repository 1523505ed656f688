/*
 * Matches the entering map's record to a dungeon entrance in the loaded scenes: the setting hands
 * itself to its object, which later looks the entrance up by the record's point id.
 */
#include "ingame/gimmicks/entrances/EnteringMapGimmick.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ingame/dungeon/DungeonPerformances.h"

namespace Velk {

VELK_REGISTER(EnteringMapGimmickSetting) {
    VELK_FIELDS(m_GimmickObject);
}
VELK_REGISTER(EnteringMapGimmickObject) {}

void EnteringMapGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

Handle<DungeonEntrance> EnteringMapGimmickObject::FindEntrance() const {
    if (!m_Setting)
        return nullptr;
    const int32_t pointId = m_Setting->Param()->PointId;
    // Inactive entrances are searched too, so the lookup also works while the entrance is switched
    // off.
    for (const Handle<DungeonEntrance>& entrance : World::FindComponents<DungeonEntrance>(Inactive::Include))
        if (entrance->m_PointId == pointId)
            return entrance;
    return nullptr;
}

} // namespace Velk
