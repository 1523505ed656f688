/*
 * Switches groups of scene objects on or off by map id. Both public methods share one helper and
 * differ just in which list they search.
 */
#include "ingame/map/MapObjectActivator.h"

namespace Velk {
namespace {

void SetFirstOfMap(const std::vector<MapObjectActivator::ObjectSetToMapId>& sets, uint64_t mapId, bool isActive) {
    // The search compares the id member directly, and an id without a set changes nothing.
    const auto set = std::ranges::find(sets, mapId, &MapObjectActivator::ObjectSetToMapId::m_MapId);
    if (set == sets.end())
        return;
    for (const Handle<SceneObject>& object : set->m_Objects) {
        // Empty handles are skipped, so one missing object does not stop the rest of the set.
        if (object)
            object->SetActive(isActive);
    }
}

} // namespace

VELK_REGISTER(MapObjectActivator::ObjectSetToMapId) {
    VELK_FIELDS(m_MapId, m_Objects);
}

VELK_REGISTER(MapObjectActivator) {
    VELK_FIELDS(m_ObjectSetsToMapId, m_RleaseDungeonObjectSetsToMapId);
}

void MapObjectActivator::SetActiveByActiveMapId(uint64_t mapId, bool isActive) const {
    SetFirstOfMap(m_ObjectSetsToMapId, mapId, isActive);
}

void MapObjectActivator::SetReleaseDungeonActiveObject(uint64_t mapId, bool isActive) const {
    SetFirstOfMap(m_RleaseDungeonObjectSetsToMapId, mapId, isActive);
}

} // namespace Velk
