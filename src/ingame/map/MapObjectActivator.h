#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Sets of a map scene's objects that belong to other maps: the objects of a shrine or ruin shown while it is open.
class MapObjectActivator : public Component {
public:
    struct ObjectSetToMapId {
        uint64_t MapId() const { return m_MapId; }

        uint64_t m_MapId = 0;
        std::vector<Handle<SceneObject>> m_Objects;
    };

    /// The first set of that map; later sets of the same map are ignored.
    void SetActiveByActiveMapId(uint64_t mapId, bool isActive) const;
    /// The same over the sets shown once the dungeon is released.
    void SetReleaseDungeonActiveObject(uint64_t mapId, bool isActive) const;

private:
    VELK_REFLECT(MapObjectActivator);

    std::vector<ObjectSetToMapId> m_ObjectSetsToMapId;
    std::vector<ObjectSetToMapId> m_RleaseDungeonObjectSetsToMapId;
};

} // namespace Velk
