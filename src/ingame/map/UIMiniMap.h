#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

/// The in-game mini-map.
class UIMiniMap : public Component {
public:
    /// Whether the map turns with the camera.
    void SetRotateMiniMap(bool /*rotate*/) { VELK_PENDING("UIMiniMap::SetRotateMiniMap"); }
    /// Adds a fixed icon at a position.
    Ptr<MapIconInfo> AddStaticIcon(std::string /*name*/, MapIconType /*iconType*/, Vector3 /*targetPosition*/,
                                   bool /*found*/) {
        VELK_PENDING("UIMiniMap::AddStaticIcon");
        return nullptr;
    }
};

} // namespace Velk
